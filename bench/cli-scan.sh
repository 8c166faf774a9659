#!/usr/bin/env bash
# Whole-program scan figure against the fastest walkers a Debian user has:
# `miotelnik-cli scan --mode zaawansowany` on the generated tree of about
# 250,000 files beside `find -type f`, `bfs -type f` and `fdfind -u -t f`
# (every file, hidden ones too; fd on as many threads as cores), and `find`
# with the same 135 masks as -iname tests. The commands take turns, RUNS
# (default 5) times, and the median of each is kept. Warm cache first; then,
# when this user may drop the page cache (root), the same with the cache
# dropped before every command. MIOTELNIK_WALK_THREADS sets the scan's threads.
# Usage: bench/cli-scan.sh [BUILD_DIR] [TREE_DIR]
set -eu
build=${1:-build}
runs=${RUNS:-5}
cmake --build "$build" --target miotelnik-cli bench_tree -j2 >/dev/null
tree=$("$build/bench/bench_tree" ${2:+"$2"} | tail -n 1)
cli=$build/miotelnik-cli

# The program reads its settings and ignore list from a home of its own here.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data

iname=()
while IFS= read -r mask; do
  mask=${mask//[/\\[}
  mask=${mask//]/\\]}
  [ ${#iname[@]} -gt 0 ] && iname+=(-o)
  iname+=(-iname "$mask")
done < <("$build/bench/bench_tree" --masks)

names=("find -type f" "bfs -type f" "fdfind -u -t f" "miotelnik-cli scan --mode zaawansowany" "find with 135 -iname tests")
run_command() {
  case $1 in
    0) find "$tree" -type f ;;
    1) bfs "$tree" -type f ;;
    2) fdfind -u -t f . "$tree" ;;
    3) "$cli" scan --mode zaawansowany "$tree" ;;
    4) find "$tree" -type f \( "${iname[@]}" \) ;;
  esac
}
available() {
  case $1 in
    1) command -v bfs >/dev/null ;;
    2) command -v fdfind >/dev/null ;;
    *) true ;;
  esac
}
seconds() { # index
  local start end
  start=$(date +%s.%N); run_command "$1" >/dev/null; end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() { # warm|cold count
  local mode=$1 count=$2 i c
  local -a files
  for c in 0 1 2 3 4; do files[$c]=$(mktemp); done
  for ((i = 0; i < count; i++)); do
    for c in 0 1 2 3 4; do
      available $c || continue
      [ "$mode" = cold ] && [ $c -eq 4 ] && continue  # the slow one, warm only
      if [ "$mode" = cold ]; then sync; echo 3 > /proc/sys/vm/drop_caches; fi
      seconds $c >> "${files[$c]}"
    done
  done
  local find_median bfs_median
  find_median=$(median < "${files[0]}")
  bfs_median=$( [ -s "${files[1]}" ] && median < "${files[1]}" || echo 0)
  echo
  echo "$mode cache, median of $count (load $(cut -d' ' -f1-3 /proc/loadavg))"
  printf "%-45s %8s %8s %8s\n" "" "wall s" "x find" "x bfs"
  for c in 0 1 2 3 4; do
    [ -s "${files[$c]}" ] || continue
    awk -v n="${names[$c]}" -v t="$(median < "${files[$c]}")" -v f="$find_median" -v b="$bfs_median" \
      'BEGIN { printf "%-45s %8.3f %8.2f %8s\n", n, t, t / f, (b > 0 ? sprintf("%.2f", t / b) : "-") }'
  done
  local scan
  scan=$(median < "${files[3]}")
  awk -v s="$scan" -v f="$find_median" -v b="$bfs_median" 'BEGIN {
    printf "targets: scan at most 0.8 x find: %s; at most 1.0 x bfs: %s\n",
      (s <= 0.8 * f ? "met" : "NOT met"), (b == 0 ? "no bfs" : (s <= b ? "met" : "NOT met")) }'
  rm -f "${files[@]}"
}

rows_cli=$("$cli" scan --mode zaawansowany "$tree" | wc -l)
rows_find=$(find "$tree" -type f \( "${iname[@]}" \) | wc -l)
echo "Tree $tree: $(find "$tree" -type f | wc -l) files; the scan lists $rows_cli, find with the masks $rows_find"
measure warm "$runs"
if [ -w /proc/sys/vm/drop_caches ]; then
  measure cold "${COLD_RUNS:-3}"
else
  echo "(cold cache skipped: dropping the page cache needs root)"
fi
