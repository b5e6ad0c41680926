#!/usr/bin/env bash
# Installs what is missing, builds the game and its placeholder asset pack
# and runs it with the desktop host: in a window when a display is present
# (DISPLAY or WAYLAND_DISPLAY set and SDL can open a window there), headless
# otherwise. Headless without arguments it plays the built-in walk through
# every screen, writes its trace and shots to velmorin-walk/, says where and
# ends. Arguments go to velmorin (see docs/trace.md), e.g.
#   bash tools/run.sh --language fr
#   bash tools/run.sh --headless --script walk.txt --trace walk.jsonl --shots out
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORIN_TESTS=OFF
cmake --build "$BUILD" -j "$JOBS" --target velmorin placeholder_assets
if [ ! -x "$BUILD/desktop/velmorin" ]; then
  echo "run: $BUILD/desktop/velmorin was not built (is a JDK installed? see tools/setup.sh)" >&2
  exit 1
fi
exec "$BUILD/desktop/velmorin" --assets "$BUILD/assets" "$@"
