"""A static file server on a free port of 127.0.0.1, run in a thread of the test and stopped with it; a path may
be hooked to a call of the test, which the page can reach at a moment of its choosing."""

import functools
import http.server
import threading


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    # The module and its data are fetched by type; no cache, so that a reload reads what is on disk.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript", ".json": "application/json"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_GET(self):  # noqa: N802 - the base class names it so
        hook = self.server.hooks.get(self.path.split("?", 1)[0])
        if hook is None:
            super().do_GET()
            return
        hook()
        try:
            self.send_response(204)
            self.end_headers()
        except OSError:
            pass  # the hook may have ended the asking browser

    def log_message(self, format, *args):  # noqa: A002 - the base class names it so
        pass


class StaticServer:
    """Serves `folder` at http://127.0.0.1:PORT/ until stopped."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=str(folder))
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self._server.daemon_threads = True
        self._server.hooks = {}
        self.url = f"http://127.0.0.1:{self._server.server_address[1]}"
        self._thread = threading.Thread(target=self._server.serve_forever, name="static-server", daemon=True)
        self._thread.start()

    def hook(self, path, call):
        """Runs `call` (in the server's thread) when `path` is fetched, instead of serving a file."""
        self._server.hooks[path] = call

    def stop(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join(timeout=5)
