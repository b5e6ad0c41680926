#!/usr/bin/env bash
# The monkey for longer: random play (velmorin --monkey SEED) under the
# sanitizer build, one seed after another for MINUTES of wall time (default
# 10), from FIRST_SEED (default: one drawn from the clock). Each seed plays
# SECONDS of game time (default 300) in a fresh data folder; a crash, a
# sanitizer report, a non-zero exit or a stall (no end within 10 minutes)
# fails the seed and keeps the script it played, which replays it, in
# BUILD/monkey-failures/seed-N.txt. Exits 1 when a seed failed.
#   bash tools/monkey.sh            # ten minutes
#   bash tools/monkey.sh 60 1000    # an hour from seed 1000
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTES=${1:-10}
SEED=${2:-$(( $(date +%s) % 100000 * 1000 ))}
SECONDS_EACH=${SECONDS_EACH:-300}
BUILD=${BUILD_DIR:-build-asan}
JOBS=${JOBS:-$(nproc)}

bash tools/setup.sh
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORIN_SANITIZE=ON -DVELMORIN_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target velmorin placeholder_assets

export ASAN_OPTIONS=${ASAN_OPTIONS:-handle_segv=0:allow_user_segv_handler=1:detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/desktop/lsan.supp:print_suppressions=0}
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

KEEP="$BUILD/monkey-failures"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmorin-monkey-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
end=$(( $(date +%s) + MINUTES * 60 ))
played=0
failed=0
echo "monkey: seeds from $SEED, $SECONDS_EACH s of game time each, for $MINUTES minute$([ "$MINUTES" = 1 ] || echo s)"
while [ "$(date +%s)" -lt "$end" ]; do
  rm -rf "$WORK/data"
  status=0
  timeout 600 "$BUILD/desktop/velmorin" --headless --quiet --assets "$BUILD/assets" --data "$WORK/data" \
      --monkey "$SEED" --seconds "$SECONDS_EACH" --record "$WORK/played.txt" --trace "$WORK/trace.jsonl" \
      >"$WORK/console.txt" 2>&1 || status=$?
  if [ "$status" -ne 0 ] || ! tail -n 1 "$WORK/trace.jsonl" | grep -q '"op":"end"'; then
    mkdir -p "$KEEP"
    cp "$WORK/played.txt" "$KEEP/seed-$SEED.txt"
    cp "$WORK/console.txt" "$KEEP/seed-$SEED.console.txt"
    echo "monkey: seed $SEED FAILED (status $status): $KEEP/seed-$SEED.txt"
    echo "  replay: $BUILD/desktop/velmorin --headless --data EMPTY_FOLDER --script $KEEP/seed-$SEED.txt"
    failed=$(( failed + 1 ))
  fi
  played=$(( played + 1 ))
  SEED=$(( SEED + 1 ))
done
echo "monkey: $played seeds played, $failed failed"
[ "$failed" -eq 0 ]
