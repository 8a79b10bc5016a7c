#!/usr/bin/env bash
# Builds everything and runs every test program headless, then every GoogleTest program once
# more in a shuffled order and every benchmark once at its smallest size.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
bash scripts/build.sh
build_dir=${BUILD_DIR:-build}
# The benchmark programs are built too, so that a change that breaks one is seen here.
bash scripts/build.sh --target benches
ctest --test-dir "$build_dir" --output-on-failure -j "${JOBS:-$(nproc)}" "$@"
bash scripts/test-shuffled.sh
bash scripts/run-benchmarks.sh
echo "All tests and benchmarks passed in $((SECONDS - started)) s."
