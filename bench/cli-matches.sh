#!/usr/bin/env bash
# Per-match cost of the whole program: a tree where every file matches
# (200,000 "*.tmp" files in 200 folders), `miotelnik-cli scan --mode
# bezpieczny TREE` against a bare `find TREE -type f`, warm cache, the two
# taking turns, median of RUNS (default 5); and the peak memory of the scan.
# Usage: bench/cli-matches.sh [BUILD_DIR] [TREE_DIR]
set -eu
build=${1:-build}
runs=${RUNS:-5}
cmake --build "$build" --target miotelnik-cli -j2 >/dev/null
cli=$build/miotelnik-cli
tree=${2:-${TMPDIR:-/tmp}/miotelnik-match-tree}
if [ ! -e "$tree/.complete" ]; then
  python3 - "$tree" <<'EOF'
import os, sys
root = sys.argv[1]
for d in range(200):
    folder = os.path.join(root, "folder %03d" % d)
    os.makedirs(folder, exist_ok=True)
    for f in range(1000):
        open(os.path.join(folder, "plik %04d.tmp" % f), "wb").close()
open(os.path.join(root, ".complete"), "wb").close()
EOF
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data

now() { date +%s.%N; }
seconds() { # command...
  local start end
  start=$(now); "$@" >/dev/null; end=$(now)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
finds=$(mktemp) scans=$(mktemp)
find "$tree" -type f >/dev/null  # warm the cache
for ((i = 0; i < runs; i++)); do
  seconds find "$tree" -type f >> "$finds"
  seconds "$cli" scan --mode bezpieczny "$tree" >> "$scans"
done
best_find=$(median < "$finds") best_cli=$(median < "$scans")
rm -f "$finds" "$scans"
peak=$( { /usr/bin/time -f %M "$cli" scan --mode bezpieczny "$tree" >/dev/null; } 2>&1 | tail -n 1)
rows=$("$cli" scan --mode bezpieczny "$tree" | wc -l)
echo "Tree $tree ($rows matching files), median of $runs, warm cache (load $(cut -d' ' -f1-3 /proc/loadavg))"
awk -v f="$best_find" -v c="$best_cli" -v m="$peak" 'BEGIN {
  printf "%-45s %8s %8s\n", "", "wall s", "x find"
  printf "%-45s %8.2f %8.2f\n", "find -type f", f, 1
  printf "%-45s %8.2f %8.2f   peak %.1f MB\n", "miotelnik-cli scan --mode bezpieczny", c, c / f, m / 1024
  printf "target at most 1.5 x find: %s\n", (c <= 1.5 * f ? "met" : "NOT met")
}'
