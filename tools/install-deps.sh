#!/usr/bin/env bash
# Installs the Debian packages Miotelnik needs to build, test and run.
# As root it calls apt-get; otherwise sudo when there is one; otherwise it
# prints the exact command to run.
set -eu

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6svg6
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  zlib1g-dev libdeflate-dev libisal-dev libgit2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick fonts-dejavu-core fonts-liberation2 qt6-translations-l10n
  attr pigz zstd desktop-file-utils
  appstream man-db groff-base bash-completion
  # schedules: the units are checked with systemd-analyze, the notification
  # is received on a private session bus (dbus-run-session), and the README's
  # --json examples use jq
  systemd dbus-daemon jq
)
case "${1:-}" in
  --fuzz) packages+=(clang libclang-rt-14-dev) ;;
  # Only for taking screenshots of pages the program writes (the HTML
  # report); the build and the tests never need it.
  --screenshots) packages+=(chromium) ;;
  # The walkers the scan benchmarks are measured against (make bench only).
  --bench) packages+=(bfs fd-find) ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
export DEBIAN_FRONTEND=noninteractive
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq || true
  "${cmd[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq || true
  sudo DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
else
  echo "Brakuje pakietów. Zainstaluj je poleceniem (jako root):" >&2
  echo "  apt-get update && ${cmd[*]}" >&2
  exit 1
fi
