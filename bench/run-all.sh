#!/usr/bin/env bash
# Runs every benchmark script beside this one (bench/*.sh) with the build
# folder given (default build).
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
for script in "$here"/*.sh; do
  [ "$(basename "$script")" = "run-all.sh" ] && continue
  echo "== $(basename "$script")"
  "$script" "$build"
done
