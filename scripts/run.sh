#!/usr/bin/env bash
# Sets up, builds the release configuration and starts the game (headless demo without a display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/trailknot "$@"
else
  exec build/release/app/trailknot demo "$@"
fi
