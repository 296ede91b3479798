#!/usr/bin/env bash
# Builds the game for the browser into build/web/: index.html, the loader (trailknot.js), the module
# (trailknot.wasm), the packed content (trailknot.data), the manifest, the icon and the offline cache script.
#   bash scripts/web.sh            build
#   bash scripts/web.sh --serve    build, then serve build/web on http://127.0.0.1:8080/ (PORT=... for another)
#   bash scripts/web.sh --check    build, then play every shipped replay with the browser build's engine under node
# The compiler's system libraries are built once into build/web/emcache, offline; nothing is downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=0
check=0
for arg in "$@"; do
  case "$arg" in
    --serve) serve=1 ;;
    --check) check=1 ;;
    *) echo "usage: bash scripts/web.sh [--serve] [--check]" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh --web

out="$PWD/build/web"
mkdir -p "$out/emcache"
# Debian's configuration freezes the shared cache; this build keeps its own, writable one.
cat > "$out/emscripten.config" <<CONFIG
EMSCRIPTEN_ROOT = '/usr/share/emscripten'
LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '/usr/bin/node'
FROZEN_CACHE = False
CACHE = '$out/emcache'
PORTS = '$out/emcache/ports'
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
CONFIG

start=$SECONDS
cmake --preset web
cmake --build --preset web -j "${WEB_JOBS:-4}"
echo "web: built in $((SECONDS - start)) s into $out"
for f in trailknot.wasm trailknot.data; do
  echo "web: $f $(stat -c %s "$out/$f") bytes, $(gzip -9 -c "$out/$f" | wc -c) gzipped"
done

if [ "$check" -eq 1 ]; then
  # This node needs no fetch for the loader to read the module from disk.
  (cd "$out/cmake/src/web" && node --no-experimental-fetch trailknot_replay_check.js)
fi

if [ "$serve" -eq 1 ]; then
  port="${PORT:-8080}"
  echo "web: serving http://127.0.0.1:$port/"
  exec python3 -c '
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
handler.func.extensions_map[".wasm"] = "application/wasm"
handler.func.extensions_map[".webmanifest"] = "application/manifest+json"
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), handler).serve_forever()
' "$out" "$port"
fi
