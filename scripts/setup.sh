#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop front end need; with --web also the browser
# build's compiler (scripts/web.sh asks for it) and the browser its test plays the page in (scripts/web-test.sh).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libstb-dev libturbojpeg0-dev libpng-dev
  libsdl2-dev libsdl2-mixer-dev fonts-dejavu-core
  # the fuzz targets (clang with libFuzzer and its symbolizer), the corpus seeding and the static checks
  clang-14 libclang-rt-14-dev llvm-14 python3 clang-format-14 clang-tidy-14
)
# The browser build: emscripten (its clang, node and the JSON headers above); no ports, nothing downloaded. Its
# test: headless Chromium and its WebDriver server.
web_packages=(emscripten chromium chromium-driver)
if [ "${1:-}" = "--web" ]; then
  packages+=("${web_packages[@]}")
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
