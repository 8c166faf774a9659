#!/usr/bin/env bash
# Whole-program scan figure: `miotelnik-cli scan --mode zaawansowany` on the
# generated tree of about 250,000 files against `find` with the same 135
# masks (the catalogue and its Linux group, which a scan takes by default) as
# -iname tests, and a bare `find -type f`. Warm cache, the commands
# take turns, best of RUNS (default 5) kept for each.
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

now() { date +%s.%N; }
best_cli=1e9 best_find=1e9 best_bare=1e9
seconds() { # best-so-far command...
  local start end
  start=$(now); "${@:2}" >/dev/null; end=$(now)
  awk -v a="$start" -v b="$end" -v best="$1" 'BEGIN { t = b - a; print (t < best ? t : best) }'
}
find "$tree" -type f >/dev/null  # warm the cache
for ((i = 0; i < runs; i++)); do
  best_bare=$(seconds "$best_bare" find "$tree" -type f)
  best_cli=$(seconds "$best_cli" "$cli" scan --mode zaawansowany "$tree")
  best_find=$(seconds "$best_find" find "$tree" -type f \( "${iname[@]}" \))
done

rows_cli=$("$cli" scan --mode zaawansowany "$tree" | wc -l)
rows_find=$(find "$tree" -type f \( "${iname[@]}" \) | wc -l)
echo "Tree $tree, best of $runs, warm cache"
awk -v bare="$best_bare" -v cli="$best_cli" -v f="$best_find" -v rc="$rows_cli" -v rf="$rows_find" 'BEGIN {
  printf "%-50s %8s %10s\n", "", "wall s", "x find 135"
  printf "%-50s %8.2f %10.2f\n", "find -type f", bare, bare / f
  printf "%-50s %8.2f %10.2f   %d files\n", "find with 135 -iname tests", f, 1, rf
  printf "%-50s %8.2f %10.2f   %d files\n", "miotelnik-cli scan --mode zaawansowany", cli, cli / f, rc
  printf "ratio miotelnik-cli / find with 135 -iname: %.2f\n", cli / f
}'
