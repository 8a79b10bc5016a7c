#!/usr/bin/env bash
# Builds the program and starts it. Arguments go to the program (for example -d FOLDER).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --target dadariru
exec "${BUILD_DIR:-build}/dadariru" "$@"
