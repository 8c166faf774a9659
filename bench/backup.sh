#!/usr/bin/env bash
# Builds and runs the archive benchmark: miotelnik-cli backup and restore and
# TBackupFile against gzip -1, pigz -1, zstd -1 -T2, gunzip and a bare zlib
# chunk loop on 100 MB of mixed data.
#   bench/backup.sh [BUILD_DIR] [-- options for bench_backup]
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$source_dir/build}
shift || true
[ "${1:-}" = "--" ] && shift
[ -f "$build/CMakeCache.txt" ] || cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target bench_backup -j "$(nproc)"
folder=${TMPDIR:-/tmp}/miotelnik-bench
status=0
"$build/bench/bench_backup" --dir "$folder" "$@" || status=$?
rm -rf "$folder"
exit $status
