#!/usr/bin/env bash
# Runs every built fuzz target (or only those named) for a while over a copy
# of its seed corpus.
#   tools/run-fuzzers.sh BUILD_DIR SECONDS [NAME...]
# A target is fuzz/<name>.cpp built as BUILD_DIR/fuzz/<name>; its seeds are in
# fuzz/corpus/<name>/ (copied, so the checked-in corpus is never changed), and
# its dictionary, when there is one, in fuzz/<name>.dict.
# Crashes, leaks and timeouts are saved under BUILD_DIR/fuzz/artifacts/ and
# make the script fail.
set -eu

if [ $# -lt 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "Użycie: $0 KATALOG_BUDOWANIA SEKUNDY [CEL...]" >&2
  exit 2
fi
build=$1
seconds=$2
shift 2
only=("$@")
source_dir=$(cd "$(dirname "$0")/.." && pwd)
artifacts="$build/fuzz/artifacts"
mkdir -p "$artifacts"

work=$(mktemp -d "${TMPDIR:-/tmp}/miotelnik-fuzz-XXXXXX")
trap 'rm -rf "$work"' EXIT

ran=0
failed=()
for src in "$source_dir"/fuzz/*.cpp; do
  [ -e "$src" ] || continue
  name=$(basename "$src" .cpp)
  if [ ${#only[@]} -ne 0 ] && [[ " ${only[*]} " != *" $name "* ]]; then
    continue
  fi
  binary="$build/fuzz/$name"
  if [ ! -x "$binary" ]; then
    echo "Brak zbudowanego celu $binary" >&2
    failed+=("$name")
    continue
  fi
  corpus="$work/$name"
  mkdir -p "$corpus"
  if [ -d "$source_dir/fuzz/corpus/$name" ]; then
    cp -R "$source_dir/fuzz/corpus/$name/." "$corpus/"
  fi
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$artifacts/$name-")
  if [ -f "$source_dir/fuzz/$name.dict" ]; then
    options+=(-dict="$source_dir/fuzz/$name.dict")
  fi
  echo "== $name: $seconds s"
  if "$binary" "${options[@]}" "$corpus"; then
    echo "== $name: bez błędów"
  else
    echo "== $name: BŁĄD (zobacz $artifacts)" >&2
    failed+=("$name")
  fi
  ran=$((ran + 1))
done

if [ $ran -eq 0 ] && [ ${#failed[@]} -eq 0 ]; then
  echo "Nie ma celu o nazwie: ${only[*]}" >&2
  exit 2
fi
if [ ${#failed[@]} -ne 0 ]; then
  echo "Nieudane cele: ${failed[*]}" >&2
  exit 1
fi
echo "Przebadano celów: $ran"
