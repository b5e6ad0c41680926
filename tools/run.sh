#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: the desktop host in a
# window when a display is present, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORIN_TESTS=OFF
cmake --build "$BUILD" -j "$(nproc)"
if [ -x "$BUILD/desktop/velmorin" ]; then
  exec "$BUILD/desktop/velmorin" "$@"
else
  exec "$BUILD/tools/demo/scene_demo" "$@"
fi
