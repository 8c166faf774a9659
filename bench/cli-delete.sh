#!/usr/bin/env bash
# Command-line delete figure: `miotelnik-cli delete --files-from LIST` of
# 20,000 files against `rm -f` of as many files (xargs), in the same run.
# Usage: bench/cli-delete.sh [BUILD_DIR] [--runs N] [SIZE...]
set -eu
build=${1:-build}
shift || true
cmake --build "$build" --target miotelnik-cli bench_clidelete -j2 >/dev/null
exec "$build/bench/bench_clidelete" --cli "$build/miotelnik-cli" "$@"
