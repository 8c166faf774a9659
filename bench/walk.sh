#!/usr/bin/env bash
# Walk benchmark: the shared walk of the 118 masks over four components
# against the pair-by-pair walk, `find -type f` and `find` with 118 -iname
# tests. Usage: bench/walk.sh [BUILD_DIR] [TREE_DIR]
set -eu
build=${1:-build}
cmake --build "$build" --target bench_walk -j2 >/dev/null
exec "$build/bench/bench_walk" ${2:+"$2"}
