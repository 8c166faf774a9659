#!/usr/bin/env bash
# Measuring the caches of a home: a home (made once) with 100,000 cache files
# over the catalogue's folders (thumbnails, a Firefox and a Chromium profile,
# pip, npm, Go's build cache, fontconfig), `miotelnik-cli caches --list`
# (the whole program: every entry's folders walked, each file looked at)
# against `du -s` of the same folders, warm cache, the two taking turns,
# median of RUNS (default 7).
# Usage: bench/caches.sh [BUILD_DIR] [HOME_DIR]
set -eu
build=${1:-build}
runs=${RUNS:-7}
cmake --build "$build" --target miotelnik-cli -j2 >/dev/null
cli=$(realpath "$build/miotelnik-cli")
home=${2:-${TMPDIR:-/tmp}/miotelnik-cache-home}
if [ ! -e "$home/.complete" ]; then
  python3 - "$home" <<'PY'
import os, sys
home = sys.argv[1]
# (folder below home, files, files a folder, bytes a file)
parts = [
    (".cache/thumbnails/normal", 30000, 1000, 6000),
    (".cache/mozilla/firefox/abc.default/cache2/entries", 20000, 1000, 9000),
    (".config/chromium/Default/Cache/Cache_Data", 20000, 1000, 7000),
    (".cache/pip/http-v2", 10000, 16, 20000),
    (".npm/_cacache/content-v2/sha512", 10000, 16, 3000),
    (".cache/go-build", 9000, 36, 4000),
    (".cache/fontconfig", 1000, 1000, 30000),
]
n = 0
for folder, files, per, size in parts:
    for i in range(files):
        sub = os.path.join(home, folder, "%02x" % (i // per) if per < files else "")
        os.makedirs(sub, exist_ok=True)
        name = "%016x" % (i * 2654435761 % (1 << 64))
        if folder.endswith("fontconfig"):
            name += "-le64.cache-8"
        with open(os.path.join(sub, name), "wb") as f:
            f.write(b"c" * size)
        n += 1
open(os.path.join(home, ".complete"), "wb").close()
print("made", n, "files")
PY
fi
folders=("$home/.cache/thumbnails" "$home/.cache/mozilla/firefox/abc.default/cache2" "$home/.config/chromium/Default/Cache"
         "$home/.cache/pip" "$home/.npm/_cacache" "$home/.cache/go-build" "$home/.cache/fontconfig")
entries=(thumbnails firefox chromium pip npm go-build fontconfig)

settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
run_cli() { HOME=$home XDG_CACHE_HOME=$home/.cache XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$settings \
              "$cli" caches --list "${entries[@]}"; }

now() { date +%s.%N; }
elapsed() { local start end; start=$(now); "$@" >/dev/null; end=$(now); awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

du -s "${folders[@]}" >/dev/null  # warm the cache
run_cli >/dev/null
du_times=() cli_times=()
for ((i = 0; i < runs; i++)); do
  du_times+=("$(elapsed du -s "${folders[@]}")")
  cli_times+=("$(elapsed run_cli)")
done
du_median=$(printf '%s\n' "${du_times[@]}" | median)
cli_median=$(printf '%s\n' "${cli_times[@]}" | median)
files=$(run_cli | awk -F'\t' '{ n += $2 } END { print n }')
echo "Home $home ($files cache files), median of $runs, warm cache, load $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v d="$du_median" -v c="$cli_median" 'BEGIN {
  printf "%-45s %8s %8s\n", "", "wall s", "x du"
  printf "%-45s %8.3f %8.2f\n", "du -s FOLDERS", d, 1
  printf "%-45s %8.3f %8.2f\n", "miotelnik-cli caches --list ENTRIES", c, c / d
  printf "target at most 1.5 x du -s: %s\n", (c <= 1.5 * d ? "met" : "NOT met")
}'

# Cleaning the same files, on a copy made of hard links (the data is read
# for the undo record as from the files themselves), with undo and with
# --no-undo, and undoing the cleaning that had undo on. One run each: a
# cleaning uses its copy up.
clean_in() {  # clean_in COPY [--no-undo]
  HOME=$1 XDG_CACHE_HOME=$1/.cache XDG_CONFIG_HOME=$1/.config XDG_DATA_HOME=$1/.data \
    "$cli" caches --clean "${@:2}" "${entries[@]}"
}
copy=$(mktemp -d "${TMPDIR:-/tmp}/miotelnik-cache-copy-XXXXXX")
trap 'rm -rf "$settings" "$copy"' EXIT
fresh_copy() { rm -rf "$copy/home"; cp -al "$home" "$copy/home"; }
fresh_copy
plain=$(elapsed clean_in "$copy/home" --no-undo)
fresh_copy
with_undo=$(elapsed clean_in "$copy/home")
left=$(find "$copy/home/.cache" "$copy/home/.config" "$copy/home/.npm" -type f | wc -l)
undo_s=$(elapsed env HOME="$copy/home" XDG_CONFIG_HOME="$copy/home/.config" XDG_DATA_HOME="$copy/home/.data" "$cli" undo)
back=$(find "$copy/home/.cache" "$copy/home/.config" "$copy/home/.npm" -type f | wc -l)
# What compressing the same data costs on its own: every file read and
# given to gzip -1.
gzip_s=$(elapsed sh -c 'find "$@" -type f -print0 | xargs -0 cat | gzip -1' sh "${folders[@]}")
echo "Cleaning the $files files (load $(cut -d' ' -f1-3 /proc/loadavg)); $left left after it, $back after undo"
awk -v p="$plain" -v u="$with_undo" -v b="$undo_s" -v g="$gzip_s" 'BEGIN {
  printf "%-45s %8s %8s\n", "", "wall s", "x plain"
  printf "%-45s %8.3f %8.2f\n", "caches --clean --no-undo", p, 1
  printf "%-45s %8.3f %8.2f\n", "caches --clean (undo on)", u, u / p
  printf "%-45s %8.3f %8.2f\n", "undo of that cleaning", b, b / p
  printf "%-45s %8.3f %8.2f\n", "gzip -1 of the same files", g, g / p
  printf "targets: with undo at most 1.5 x --no-undo + gzip -1 (%.1f s): %s; undo at most 2 x the cleaning: %s\n",
         1.5 * p + g, (u <= 1.5 * p + g ? "met" : "NOT met"), (b <= 2 * u ? "met" : "NOT met")
}'
