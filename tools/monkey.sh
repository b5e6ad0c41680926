#!/usr/bin/env bash
# The monkey for longer: random play (velmorin --monkey SEED) under the
# sanitizer build, one seed after another for MINUTES of wall time (default
# 10), from FIRST_SEED (default: one drawn from the clock); or, with SEEDS
# set, just those seeds once each. Each seed plays its start and then
# SECONDS_EACH of game time (default 300) in a fresh data folder; a crash, a
# sanitizer report, a non-zero exit or a stall (no end within 10 minutes)
# fails the seed and keeps the script it played, which replays it, in
# BUILD/monkey-failures/seed-N.txt. Exits 1 when a seed failed.
#
# What each seed started on and reached goes to BUILD/monkey-reach.txt (and
# to the console with SEEDS); at the end, how many sessions reached each
# screen, and a few seeds that between them reached every screen reached.
#   bash tools/monkey.sh            # ten minutes
#   bash tools/monkey.sh 60 1000    # an hour from seed 1000
#   SEEDS="1 2 3" SECONDS_EACH=180 bash tools/monkey.sh   # the CTest seeds, as CTest plays them
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTES=${1:-10}
SEED=${2:-$(( $(date +%s) % 100000 * 1000 ))}
SECONDS_EACH=${SECONDS_EACH:-300}
BUILD=${BUILD_DIR:-build-asan}
JOBS=${JOBS:-$(nproc)}
read -r -a CHOSEN <<< "${SEEDS:-}"

bash tools/setup.sh
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORIN_SANITIZE=ON -DVELMORIN_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target velmorin placeholder_assets

export ASAN_OPTIONS=${ASAN_OPTIONS:-handle_segv=0:allow_user_segv_handler=1:detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/desktop/lsan.supp:print_suppressions=0}
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

KEEP="$BUILD/monkey-failures"
REACH="$BUILD/monkey-reach.txt"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmorin-monkey-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
: >"$REACH"
end=$(( $(date +%s) + MINUTES * 60 ))
played=0
failed=0
if [ ${#CHOSEN[@]} -gt 0 ]; then
  echo "monkey: seeds ${CHOSEN[*]}, $SECONDS_EACH s of game time each after its start"
else
  echo "monkey: seeds from $SEED, $SECONDS_EACH s of game time each after its start, for $MINUTES minute$([ "$MINUTES" = 1 ] || echo s)"
fi

# One session of seed $1: its line in $REACH, or a kept failure.
play_seed() {
  local seed=$1 status=0
  # Nothing of the seed before: its data, the gallery beside it, its files.
  rm -rf "$WORK/data" "$WORK/gallery"
  : >"$WORK/played.txt"
  : >"$WORK/trace.jsonl"
  # The starts play the committed scripts, which are written for English.
  timeout 600 "$BUILD/desktop/velmorin" --headless --quiet --assets "$BUILD/assets" --data "$WORK/data" \
      --language en --monkey "$seed" --seconds "$SECONDS_EACH" --record "$WORK/played.txt" \
      --trace "$WORK/trace.jsonl" >"$WORK/console.txt" 2>&1 || status=$?
  if [ "$status" -ne 0 ] || ! tail -n 1 "$WORK/trace.jsonl" | grep -q '"op":"end"'; then
    mkdir -p "$KEEP"
    cp "$WORK/played.txt" "$KEEP/seed-$seed.txt"
    cp "$WORK/console.txt" "$KEEP/seed-$seed.console.txt"
    echo "monkey: seed $seed FAILED (status $status): $KEEP/seed-$seed.txt"
    echo "  replay: $BUILD/desktop/velmorin --headless --data EMPTY_FOLDER --language en --script $KEEP/seed-$seed.txt"
    failed=$(( failed + 1 ))
  fi
  # "seed N | start | reached ... | missed ..."
  local start reached missed
  start=$(sed -n 's/^# start: //p' "$WORK/played.txt" | head -n 1)
  reached=$(sed -n 's/^velmorin: the monkey reached: //p' "$WORK/console.txt")
  missed=$(sed -n 's/^velmorin: the monkey did not reach: //p' "$WORK/console.txt")
  echo "seed $seed | ${start:-no start} | $reached | $missed" >>"$REACH"
  if [ ${#CHOSEN[@]} -gt 0 ]; then echo "seed $seed (${start:-no start}): $reached"; fi
  played=$(( played + 1 ))
}

if [ ${#CHOSEN[@]} -gt 0 ]; then
  for s in "${CHOSEN[@]}"; do play_seed "$s"; done
else
  while [ "$(date +%s)" -lt "$end" ]; do
    play_seed "$SEED"
    SEED=$(( SEED + 1 ))
  done
fi

echo "monkey: $played seeds played, $failed failed; what each reached: $REACH"
echo "monkey: sessions that reached each screen:"
awk -F' [|] ' '{
    n = split($3, r, " "); for (i = 1; i <= n; ++i) count[r[i]]++
    n = split($4, m, " "); for (i = 1; i <= n; ++i) if (!(m[i] in count)) count[m[i]] = 0
  } END { for (s in count) printf "%8d  %s\n", count[s], s }' "$REACH" | sort -k1,1nr -k2,2V
# Greedy: the seed that adds the most screens not yet covered, until none adds one.
awk -F' [|] ' '{
    split($1, w, " "); seed[NR] = w[2]; n = split($3, r, " ")
    for (i = 1; i <= n; ++i) { has[NR, r[i]] = 1; screens[r[i]] = 1 }
  } END {
    out = ""
    while (1) {
      best = 0; bestGain = 0
      for (k = 1; k <= NR; ++k) {
        gain = 0; for (s in screens) if (!(s in done) && ((k, s) in has)) gain++
        if (gain > bestGain) { best = k; bestGain = gain }
      }
      if (best == 0) break
      for (s in screens) if ((best, s) in has) done[s] = 1
      out = out " " seed[best]
    }
    print "monkey: seeds that between them reached every screen reached:" out
  }' "$REACH"
[ "$failed" -eq 0 ]
