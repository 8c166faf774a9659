#!/usr/bin/env bash
# Risk-level benchmark: a safe-mode scan through the main window (offscreen)
# with every row rated against the same scan without the rating, and a tree
# of 50,000 files inside a git work tree against the same tree outside one.
# Usage: bench/risk.sh [BUILD_DIR] [TREE_DIR]
set -eu
build=${1:-build}
cmake --build "$build" --target bench_risk -j2 >/dev/null
exec "$build/bench/bench_risk" ${2:+"$2"}
