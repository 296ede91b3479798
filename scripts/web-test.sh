#!/usr/bin/env bash
# Plays the web build in headless Chromium as a player would (tests/web/README.md): the desktop run, then the phone
# run at 390x844 with touch, which leaves build/web-test/phone.png. Builds the native tools the test compares with.
#   bash scripts/web-test.sh [WEB_BUILD_DIR]     default build/web, or $TRAILKNOT_WEB_BUILD
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-${TRAILKNOT_WEB_BUILD:-build/web}}"
bash scripts/setup.sh --web
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target trailknot trailknot_tap_points
python3 tests/web/browser_test.py --build "$build"
python3 tests/web/browser_test.py --build "$build" --phone
