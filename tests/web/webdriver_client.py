"""A small client of the W3C WebDriver protocol over HTTP, for the chromedriver Debian ships.

Every request has a time-out, so a browser that stops answering fails the test instead of hanging it.
"""

import base64
import json
import os
import signal
import socket
import subprocess
import time
import urllib.error
import urllib.request

REQUEST_SECONDS = 30.0
DRIVER_START_SECONDS = 15.0


class WebDriverError(Exception):
    """A request the driver refused or did not answer, with what it said."""


def free_port():
    """A TCP port on 127.0.0.1 that nothing listens on right now."""
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class ChromeDriver:
    """A chromedriver process on a free port of 127.0.0.1, stopped with all it started."""

    _running = set()  # every driver not yet stopped, so that a run can stop what a failure left behind

    def __init__(self, executable, log_path):
        self.port = free_port()
        self.url = f"http://127.0.0.1:{self.port}"
        self._log = open(log_path, "ab")
        # A process group of its own, so that stopping it also stops the browser it started.
        self.process = subprocess.Popen([executable, f"--port={self.port}", "--allowed-ips=127.0.0.1"],
                                        stdout=self._log, stderr=subprocess.STDOUT, start_new_session=True)
        ChromeDriver._running.add(self)
        deadline = time.monotonic() + DRIVER_START_SECONDS
        while True:
            try:
                if request("GET", f"{self.url}/status", timeout=2.0).get("ready"):
                    return
            except (WebDriverError, OSError):
                pass
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise WebDriverError(f"chromedriver did not start on port {self.port} (see {log_path})")
            time.sleep(0.1)

    def kill(self):
        """Ends chromedriver and the browser it started at once, every process of them, as a power cut would."""
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.stop()

    def stop(self):
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, signal.SIGTERM)
                self.process.wait(timeout=5)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                pass
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait(timeout=5)
        self._log.close()
        ChromeDriver._running.discard(self)

    @classmethod
    def stop_all(cls):
        for driver in list(cls._running):
            driver.stop()


def request(method, url, body=None, timeout=REQUEST_SECONDS):
    """One WebDriver command; its "value", or WebDriverError with the driver's message."""
    data = None if body is None else json.dumps(body).encode()
    req = urllib.request.Request(url, data=data, method=method, headers={"Content-Type": "application/json"})
    try:
        with urllib.request.urlopen(req, timeout=timeout) as response:
            return json.loads(response.read() or b"{}").get("value")
    except urllib.error.HTTPError as error:
        try:
            value = json.loads(error.read()).get("value", {})
            message = f"{value.get('error')}: {value.get('message', '').splitlines()[0]}"
        except (ValueError, AttributeError, IndexError):
            message = str(error)
        raise WebDriverError(f"{method} {url.split('/session', 1)[-1] or url}: {message}") from None
    except (urllib.error.URLError, socket.timeout, ConnectionError) as error:
        raise WebDriverError(f"{method} {url}: no answer ({error})") from None


class BrowserSession:
    """One browser window driven through chromedriver."""

    def __init__(self, driver, chrome_options):
        self.driver = driver
        value = request("POST", f"{driver.url}/session", {
            "capabilities": {"alwaysMatch": {
                "browserName": "chrome",
                "goog:chromeOptions": chrome_options,
                "timeouts": {"script": 20000, "pageLoad": 30000, "implicit": 0},
            }}
        }, timeout=60.0)
        self.url = f"{driver.url}/session/{value['sessionId']}"

    def navigate(self, url):
        request("POST", f"{self.url}/url", {"url": url})

    def run(self, script, *args):
        """Runs `script` (a function body) in the page and returns what it returns."""
        return request("POST", f"{self.url}/execute/sync", {"script": script, "args": list(args)})

    def run_async(self, script, *args):
        """Runs `script`, which calls its last argument with the result."""
        return request("POST", f"{self.url}/execute/async", {"script": script, "args": list(args)})

    def cdp(self, command, params):
        """A DevTools command through chromedriver's own endpoint."""
        return request("POST", f"{self.url}/goog/cdp/execute", {"cmd": command, "params": params})

    def tap(self, x, y, pointer_type):
        """A press and release at viewport point (x, y) in CSS pixels with a "mouse" or a "touch" pointer."""
        pointer = {"type": "pointer", "id": f"{pointer_type}-pointer", "parameters": {"pointerType": pointer_type},
                   "actions": [{"type": "pointerMove", "duration": 0, "origin": "viewport", "x": round(x),
                                "y": round(y)},
                               {"type": "pointerDown", "button": 0},
                               {"type": "pause", "duration": 50},
                               {"type": "pointerUp", "button": 0}]}
        request("POST", f"{self.url}/actions", {"actions": [pointer]})
        request("DELETE", f"{self.url}/actions")

    def hide(self):
        """Minimises the window: the page becomes hidden, as when the player switches to another app or tab."""
        request("POST", f"{self.url}/window/minimize", {})

    def show(self, width, height):
        """Restores the window at this size: the page is visible again."""
        request("POST", f"{self.url}/window/rect", {"width": width, "height": height})

    def browser_log(self):
        """The console's messages since the last call (chromedriver's log of the browser), oldest first."""
        return [entry.get("message", "") for entry in request("POST", f"{self.url}/se/log", {"type": "browser"})]

    def screenshot_png(self):
        return base64.b64decode(request("GET", f"{self.url}/screenshot"))

    def close(self):
        try:
            request("DELETE", self.url, timeout=10.0)
        except WebDriverError:
            pass  # the browser is gone already; the driver's stop ends what is left
