#!/usr/bin/env bash
# Scan benchmark: a whole advanced-mode scan through the main window
# (offscreen) against `find` with the 135 masks and a bare `find -type f`.
# Usage: bench/scan.sh [BUILD_DIR] [TREE_DIR]
set -eu
build=${1:-build}
cmake --build "$build" --target bench_scan -j2 >/dev/null
exec "$build/bench/bench_scan" ${2:+"$2"}
