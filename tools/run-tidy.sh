#!/usr/bin/env bash
# clang-tidy over the program's sources with the build's compile commands.
#   tools/run-tidy.sh BUILD JOBS          every source file
#   tools/run-tidy.sh BUILD JOBS BASE     the source files changed since BASE
#                                         (a header changed: the sources that
#                                         include it by name)
set -euo pipefail
build=$1
jobs=$2
base=${3:-}
cd "$(dirname "$0")/.."
[ -f "$build/compile_commands.json" ] || { echo "Brak $build/compile_commands.json: najpierw make build." >&2; exit 1; }
runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
[ -n "$runner" ] || { echo "Brak run-clang-tidy (pakiet clang-tidy)." >&2; exit 1; }

if [ -z "$base" ]; then
  mapfile -t files < <(git ls-files '*.cpp')
else
  if ! git rev-parse --verify -q "$base^{commit}" >/dev/null; then
    echo "clang-tidy: $base is not in this clone (a shallow one?): nothing to compare with." >&2
    exit 0
  fi
  mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
  files=()
  for f in "${changed[@]}"; do
    case $f in
      *.cpp) files+=("$f") ;;
      *.h) mapfile -t users < <(git grep -l --fixed-strings "\"$f\"" -- '*.cpp' || true)
           files+=("${users[@]}") ;;
    esac
  done
  mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u | sed '/^$/d')
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "clang-tidy: nothing to check."
  exit 0
fi
# Only files the build compiles (a fuzz target outside a fuzz build is not).
mapfile -t files < <(for f in "${files[@]}"; do grep -q "\"file\": \"$PWD/$f\"" "$build/compile_commands.json" && echo "$f"; done || true)
[ ${#files[@]} -eq 0 ] && { echo "clang-tidy: nothing to check."; exit 0; }
echo "clang-tidy: ${#files[@]} files"
regex=$(printf '%s\n' "${files[@]}" | sed 's/[.+]/\\&/g; s/^/^.*\//' | paste -sd'|')
"$runner" -quiet -p "$build" -j "$jobs" "($regex)\$"
