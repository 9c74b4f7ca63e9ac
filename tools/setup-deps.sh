#!/usr/bin/env bash
# Installs the Debian packages Quilvane needs to build, test and run.
# Only missing packages are installed; apt-get update runs once, and only
# when something is missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-private-dev libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2
  wamerican wamerican-huge wordnet-base time python3
  # The difficulty grade's word tiers and the benchmark dictionary of real
  # words.
  wamerican-small wamerican-insane wbritish-insane wcanadian-insane
  # The web page's test in a real browser.
  chromium chromium-driver
  xvfb xauth libx11-dev imagemagick openbox
  cups cups-bsd printer-driver-cups-pdf poppler-utils xclip xdotool
  clang libclang-rt-14-dev
  # Packaging: the icon's PNG, the desktop entry and metainfo validators,
  # dpkg-shlibdeps for the package's dependencies.
  librsvg2-bin desktop-file-utils appstream dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt or dpkg run may hold the lock: wait for it (up to 10 minutes).
apt_opts=(-o DPkg::Lock::Timeout=600)
$SUDO apt-get "${apt_opts[@]}" update -qq
$SUDO apt-get "${apt_opts[@]}" install -y -qq --no-install-recommends "${missing[@]}"
