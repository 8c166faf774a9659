#!/usr/bin/env bash
# Quick delete benchmark: every row of 5,000 and 20,000 found files deleted
# by the main window's quick delete, against rm of as many files; time per
# file, ratio to rm, and the window's longest wait for its event loop.
# Usage: bench/quickdelete.sh [BUILD_DIR] [--runs N] [--flat] [--undo] [--no-tree] [SIZE...]
set -eu
build=${1:-build}
shift || true
cmake --build "$build" --target bench_quickdelete -j2 >/dev/null
exec "$build/bench/bench_quickdelete" "$@"
