# Sourced by tools/run.sh and tools/test.sh: each stage prints one line and
# writes its commands' output to one log file; a stage that fails prints the
# end of the log and stops the script with the stage's status.
#   stage_log NAME FILE          the script's name on the console, and its log (emptied)
#   stage "what it does" COMMAND...
#   stage_tests COMMAND...       as stage, for ctest: prints the failing tests'
#                                output and the summary, not the passing ones

stage_log() {
  STAGE_NAME=$1
  STAGE_LOG=$2
  mkdir -p "$(dirname "$STAGE_LOG")"
  : >"$STAGE_LOG"
}

stage_failed() {
  local status=$1 what=$2
  echo "$STAGE_NAME: $what failed (status $status); the end of $STAGE_LOG:" >&2
  tail -n "${STAGE_TAIL:-40}" "$STAGE_LOG" >&2
  exit "$status"
}

stage() {
  local what=$1
  shift
  echo "$STAGE_NAME: $what (output in $STAGE_LOG)"
  echo "=== $what: $*" >>"$STAGE_LOG"
  local status=0
  "$@" >>"$STAGE_LOG" 2>&1 </dev/null || status=$?
  [ "$status" -eq 0 ] || stage_failed "$status" "$what"
}

stage_tests() {
  echo "$STAGE_NAME: the tests (output in $STAGE_LOG)"
  echo "=== the tests: $*" >>"$STAGE_LOG"
  local start status=0
  start=$(wc -l <"$STAGE_LOG")
  "$@" >>"$STAGE_LOG" 2>&1 </dev/null || status=$?
  # Everything but the tests that started and passed (and ctest's note on
  # --test-dir): each failing test's output (ctest --output-on-failure) and
  # the summary.
  tail -n +"$((start + 1))" "$STAGE_LOG" |
    grep -v -E '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* +Passed +[0-9.]+ sec$|^Internal ctest changing into directory' || true
  [ "$status" -eq 0 ] || { echo "$STAGE_NAME: the tests failed (status $status); all of their output is in $STAGE_LOG" >&2; exit "$status"; }
}
