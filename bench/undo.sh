#!/usr/bin/env bash
# Undo figures, measured in one run against the same command without undo:
#   - `miotelnik-cli clean` of 20,000 small found files with undo against
#     `clean --no-undo` (target: at most 2 x), and `undo` of them against the
#     clean's own time (target: at most 2 x);
#   - `clean` of 100 MB of found files with undo against `--no-undo` plus
#     `gzip -1` of the same files (target: at most 1.5 x --no-undo + gzip -1).
# Runs in a home of its own under $TMPDIR; the real home is never touched.
# Usage: bench/undo.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build}
runs=${2:-3}
cmake --build "$build" --target miotelnik-cli -j2 >/dev/null
cli=$(cd "$build" && pwd)/miotelnik-cli

work=$(mktemp -d "${TMPDIR:-/tmp}/miotelnik-undo-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export TMPDIR=$work/tmp
mkdir -p "$HOME" "$TMPDIR"
tree=$work/tree

small_tree() {
  rm -rf "$tree"
  mkdir -p "$tree"
  local d i
  for d in $(seq 0 99); do
    mkdir "$tree/d$d"
    for i in $(seq 0 199); do
      printf 'plik tymczasowy %d/%d %0200d\n' "$d" "$i" "$i" >"$tree/d$d/p$i.tmp"
    done
  done
}

big_tree() {
  rm -rf "$tree"
  mkdir -p "$tree"
  local i
  # Text that compresses as logs and documents do, not zeros and not noise.
  for i in $(seq 0 99); do
    head -c 786432 /dev/urandom | base64 -w 100 >"$tree/duzy$i.tmp"
  done
}

now() { date +%s%N; }
# Milliseconds a command takes.
timed() {
  local start end
  start=$(now)
  "$@" >/dev/null
  end=$(now)
  echo $(((end - start) / 1000000))
}

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

declare -a plain with undo big_plain big_with gz
for run in $(seq "$runs"); do
  small_tree
  plain+=("$(timed "$cli" clean --no-undo "$tree")")
  small_tree
  with+=("$(timed "$cli" clean "$tree")")
  undo+=("$(timed "$cli" undo)")
  [ "$(find "$tree" -name '*.tmp' | wc -l)" -eq 20000 ] || { echo "undo did not bring back 20,000 files" >&2; exit 1; }

  big_tree
  gz+=("$(timed sh -c "cat '$tree'/*.tmp | gzip -1 >/dev/null")")
  big_plain+=("$(timed "$cli" clean --no-undo "$tree")")
  big_tree
  big_with+=("$(timed "$cli" clean "$tree")")
  "$cli" undo >/dev/null
done

p=$(median "${plain[@]}"); w=$(median "${with[@]}"); u=$(median "${undo[@]}")
bp=$(median "${big_plain[@]}"); bw=$(median "${big_with[@]}"); g=$(median "${gz[@]}")
echo "clean of 20,000 small files (median of $runs runs):"
echo "  --no-undo ${p} ms, with undo ${w} ms: $(ratio "$w" "$p") x (target at most 2 x)"
echo "  undo ${u} ms: $(ratio "$u" "$w") x the clean with undo (target at most 2 x)"
echo "clean of 100 MB in 100 files:"
echo "  --no-undo ${bp} ms, gzip -1 ${g} ms, with undo ${bw} ms: $(ratio "$bw" "$((bp + g))") x (--no-undo + gzip -1; target at most 1.5 x)"
