#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through CTest. The
# packages', the build's and the tests' output go to BUILD/test.log, one line
# a stage on the console (the end of the log when a stage fails); of the
# tests the console shows each failing test's output and CTest's summary. A
# compiler warning fails the build (VELMORIN_WERROR).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/stage.sh
BUILD=${BUILD_DIR:-build-asan}
JOBS=${JOBS:-$(nproc)}
stage_log test "$BUILD/test.log"
stage packages bash tools/setup.sh
stage configure cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORIN_SANITIZE=ON -DVELMORIN_BENCHMARKS=OFF \
  -DVELMORIN_WERROR=ON
stage build cmake --build "$BUILD" -j "$JOBS"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
stage_tests ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"
