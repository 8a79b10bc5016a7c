#!/usr/bin/env bash
# Runs every GoogleTest program once more with its tests in a shuffled order, so that a test
# that leans on what an earlier one left behind is seen. The seed is fixed and printed; replay
# a failure with the same seed (SHUFFLE_SEED=N bash scripts/test-shuffled.sh, or the program
# with --gtest_shuffle --gtest_random_seed=N), or try another order with another seed.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
seed=${SHUFFLE_SEED:-4127}
jobs=${JOBS:-$(nproc)}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

echo "Shuffled test order, seed $seed"
programs=()
for program in "$build_dir"/*_tests; do
  [ -x "$program" ] && [ "$(basename "$program")" != x11_tests ] && programs+=("$program")
done

# One program: its output goes to its log, and only a failure shows it.
run_shuffled() {
  local program=$1 log="$logs/$(basename "$1").log"
  if timeout 900 "${@:2}" "$program" --gtest_shuffle --gtest_random_seed="$seed" > "$log" 2>&1; then
    echo "passed shuffled: $(basename "$program")"
  else
    echo "FAILED shuffled (seed $seed): $(basename "$program")"
    grep -E '^\[  FAILED  \]|Failure|Randomizing' "$log" || tail -n 40 "$log"
    return 1
  fi
}
export -f run_shuffled
export logs seed

failed=0
printf '%s\n' "${programs[@]}" |
  QT_QPA_PLATFORM=offscreen xargs -P "$jobs" -I{} bash -c 'run_shuffled {}' || failed=1
# The tests that need an X server run alone on a virtual one, as in the ordered run.
if [ -x "$build_dir/x11_tests" ]; then
  QT_QPA_PLATFORM=xcb run_shuffled "$build_dir/x11_tests" xvfb-run -a -s "-screen 0 1280x1024x24" || failed=1
fi
exit $failed
