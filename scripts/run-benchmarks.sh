#!/usr/bin/env bash
# Runs every built benchmark once at its smallest size (--smoke), so that a benchmark that no
# longer works is seen. Only its end is judged: a clean exit, which each gives only when its own
# check of the work it did holds. Its times mean nothing at this size.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
failed=()
for bench in "$build_dir"/bench_*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  name=$(basename "$bench")
  echo "== $name --smoke"
  if ! timeout 300 "$bench" --smoke; then
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Benchmarks that failed: ${failed[*]}" >&2
  exit 1
fi
