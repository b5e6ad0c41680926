#!/usr/bin/env bash
# Installs what is missing, builds the game and its placeholder asset pack
# and runs it with the desktop host: in a window when a display is present
# (DISPLAY or WAYLAND_DISPLAY set and SDL can open a window there), headless
# otherwise. Headless without arguments it plays the built-in walk through
# every screen, writes its trace and shots to velmorin-walk/, says where and
# ends. The packages' and the build's output go to BUILD/run.log, one line a
# stage on the console (the end of the log when a stage fails). Arguments go
# to velmorin (see docs/trace.md), e.g.
#   bash tools/run.sh --language fr
#   bash tools/run.sh --headless --script velmorin-walk/walk.txt --trace walk.jsonl --shots out
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/stage.sh
BUILD=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
stage_log run "$BUILD/run.log"
stage packages bash tools/setup.sh
stage configure cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORIN_TESTS=OFF
stage build cmake --build "$BUILD" -j "$JOBS" --target velmorin
if [ ! -x "$BUILD/desktop/velmorin" ]; then
  echo "run: $BUILD/desktop/velmorin was not built (is a JDK installed? see tools/setup.sh and $STAGE_LOG)" >&2
  exit 1
fi
stage "the pack" cmake --build "$BUILD" -j "$JOBS" --target placeholder_assets
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run: the walk"
else
  echo "run: the game"
fi
exec "$BUILD/desktop/velmorin" --assets "$BUILD/assets" "$@"
