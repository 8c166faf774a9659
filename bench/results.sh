#!/usr/bin/env bash
# Results-list benchmark: a safe-mode scan finding 200,000 files through the
# main window (offscreen) against miotelnik-cli scan of the same tree, and
# scrolling, selecting and sorting 1,000,000 rows.
# Usage: bench/results.sh [BUILD_DIR] [TREE_DIR]
set -eu
build=${1:-build}
cmake --build "$build" --target bench_results miotelnik-cli -j2 >/dev/null
exec "$build/bench/bench_results" ${2:+"$2"}
