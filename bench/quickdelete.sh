#!/usr/bin/env bash
# Quick delete benchmark: every row of 2,000 and 20,000 found files deleted
# by the main window's quick delete, time per file compared.
# Usage: bench/quickdelete.sh [BUILD_DIR] [--runs N] [SIZE...]
set -eu
build=${1:-build}
shift || true
cmake --build "$build" --target bench_quickdelete -j2 >/dev/null
exec "$build/bench/bench_quickdelete" "$@"
