#!/usr/bin/env bash
# Runs every GoogleTest program once more with its tests in a shuffled order, so that a test
# that leans on what an earlier one left behind is seen. The seed is fixed and printed; replay
# a failure with the same seed (SHUFFLE_SEED=N bash scripts/test-shuffled.sh, or the program
# with --gtest_shuffle --gtest_random_seed=N), or try another order with another seed.
# The programs are those the build lists in googletest-programs.txt: one that is missing, or
# one whose output does not show that GoogleTest shuffled its order, fails the run, so that a
# program left out or run unshuffled cannot pass unseen.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
seed=${SHUFFLE_SEED:-4127}
jobs=${JOBS:-$(nproc)}
program_list="$build_dir/googletest-programs.txt"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

echo "Shuffled test order, seed $seed"
if [ ! -f "$program_list" ]; then
  echo "No list of test programs at $program_list: configure the build first (scripts/build.sh)." >&2
  exit 1
fi
programs=()
missing=()
x11_program=""
while IFS= read -r program; do
  [ -n "$program" ] || continue
  if [ ! -x "$program" ]; then
    missing+=("$program")
  elif [ "$(basename "$program")" = x11_tests ]; then
    x11_program=$program
  else
    programs+=("$program")
  fi
done < "$program_list"

# One program: its output goes to its log, and only a failure shows it.
run_shuffled() {
  local program=$1 log="$logs/$(basename "$1").log"
  if ! timeout 900 "${@:2}" "$program" --gtest_shuffle --gtest_random_seed="$seed" > "$log" 2>&1; then
    echo "FAILED shuffled (seed $seed): $(basename "$program")"
    grep -E '^\[  FAILED  \]|Failure|Randomizing' "$log" || tail -n 40 "$log"
    return 1
  fi
  if ! grep -q "^Note: Randomizing tests' orders with a seed of $seed " "$log"; then
    echo "FAILED shuffled: $(basename "$program") did not say that it shuffled its tests with seed $seed"
    tail -n 20 "$log"
    return 1
  fi
  echo "passed shuffled: $(basename "$program")"
}
export -f run_shuffled
export logs seed

failed=0
if [ ${#missing[@]} -gt 0 ]; then
  echo "Test programs the build makes but that are not there: ${missing[*]}" >&2
  failed=1
fi
if [ ${#programs[@]} -gt 0 ]; then
  printf '%s\n' "${programs[@]}" |
    QT_QPA_PLATFORM=offscreen xargs -P "$jobs" -I{} bash -c 'run_shuffled {}' || failed=1
fi
# The tests that need an X server run alone on a virtual one, as in the ordered run.
if [ -n "$x11_program" ]; then
  QT_QPA_PLATFORM=xcb run_shuffled "$x11_program" xvfb-run -a -s "-screen 0 1280x1024x24" || failed=1
fi
exit $failed
