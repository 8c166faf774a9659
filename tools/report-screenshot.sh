#!/usr/bin/env bash
# Renders an HTML report made by the reports tests (one deletion, a name with
# "&", "<" and Polish letters) in headless Chromium, checks that the page
# holds no element made from that name and no script, and saves the picture
# as doc/screenshots/html-report.png. Not part of the tests: it needs
# Chromium, which `tools/install-deps.sh --screenshots` installs.
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}

tools/install-deps.sh --screenshots
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" --target test_reports_windows -j 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A Polish user: the month name of "Raport wygenerowano" is Polish too.
LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 MIOTELNIK_KEEP_REPORT="$work/raport.htm" \
  "$BUILD/tests/test_reports_windows" --gtest_filter='ReportsWindow.OddNameInTheReportIsTextOnly' >/dev/null

# A page that runs script could stop at an alert: never wait on it for long.
browser=(timeout 60 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run
         --disable-background-networking --disable-component-update --disable-sync)
"${browser[@]}" --user-data-dir="$work/profile-dom" --dump-dom "file://$work/raport.htm" \
  >"$work/dom.html" 2>/dev/null
if ! grep -q 'Lista usuni' "$work/dom.html"; then
  echo "Chromium nie wczytał raportu." >&2
  exit 1
fi
if grep -qiE '<(img|script)' "$work/dom.html"; then
  echo "Raport zawiera element <img> albo <script>: nazwa pliku nie została zamieniona na tekst." >&2
  exit 1
fi
"${browser[@]}" --user-data-dir="$work/profile-shot" --screenshot="$work/raport.png" \
  --window-size=1000,1400 "file://$work/raport.htm" 2>/dev/null
mkdir -p doc/screenshots
cp "$work/raport.png" doc/screenshots/html-report.png
echo "doc/screenshots/html-report.png"
