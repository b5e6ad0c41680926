#!/usr/bin/env bash
# Every fuzz target for MINUTES minutes (default 5), all at once, in a clang
# build with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# (BUILD_DIR, default build-fuzz). Each target NAME starts from its
# checked-in seeds, tests/data/fuzz/NAME (never written to), and grows its own
# corpus in BUILD/corpus/NAME, kept between runs. A crash, a sanitizer report,
# a leak or a time-out stops that target and leaves the input that caused it
# in BUILD/findings/NAME/; the run then exits 1 and names them. Add a finding
# to the seeds once it is mended, so the CTest test fuzz_seeds.NAME keeps it
# mended.
#   bash tools/fuzz.sh        # five minutes
#   bash tools/fuzz.sh 60     # an hour
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTES=${1:-5}
BUILD=${BUILD_DIR:-build-fuzz}
JOBS=${JOBS:-$(nproc)}

bash tools/setup.sh --fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORIN_SANITIZE=ON -DVELMORIN_FUZZ=ON -DVELMORIN_BENCHMARKS=OFF -DVELMORIN_WERROR=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target fuzzers

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
command -v llvm-symbolizer-14 >/dev/null && export ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer-14)

targets=()
for exe in $(find "$BUILD/tests" -type f -name 'fuzz_*' -perm -u+x ! -name 'fuzz_seeds_*' | sort); do
  targets+=("$exe")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no fuzz targets were built in $BUILD" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets for $MINUTES minute$([ "$MINUTES" = 1 ] || echo s) each, at once"
pids=()
for exe in "${targets[@]}"; do
  name=$(basename "$exe"); name=${name#fuzz_}
  seeds=tests/data/fuzz/$name
  dict=tests/data/fuzz/$name.dict
  mkdir -p "$BUILD/corpus/$name" "$BUILD/findings/$name"
  args=(-max_total_time=$(( MINUTES * 60 )) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$BUILD/findings/$name/")
  [ -f "$dict" ] && args+=(-dict="$dict")
  # The corpus folder comes first: libFuzzer adds what it finds there only.
  "$exe" "${args[@]}" "$BUILD/corpus/$name" "$seeds" >"$BUILD/findings/$name.log" 2>&1 &
  pids+=("$!:$name")
done
failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}; name=${entry#*:}
  if wait "$pid"; then
    echo "fuzz: $name: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$BUILD/findings/$name.log" | awk '{print $2}') runs, nothing found"
  else
    failed=1
    echo "fuzz: $name FOUND SOMETHING: $(ls "$BUILD/findings/$name" | head -3 | tr '\n' ' ')(log: $BUILD/findings/$name.log)"
  fi
done
exit $failed
