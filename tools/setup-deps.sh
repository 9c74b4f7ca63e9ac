#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Quilvane needs to build, test and run: every
# program the build, the package and the tests call. With --package, only
# what making the Debian package needs (tools/package.sh): no test tools.
# Only missing packages are installed; apt-get update runs once, and only
# when something is missing.
# Usage: setup-deps.sh [--package]
set -euo pipefail

# Building the programs, their data and the package.
packages=(
  # file: CPack's DEB generator calls it on every packaged file.
  file
  g++ cmake make pkg-config
  qt6-base-dev libgl-dev
  fonts-liberation2
  wamerican wordnet-base
  # The difficulty grade's word tiers (the build derives commonness.txt).
  wamerican-small wamerican-huge wamerican-insane
  # The icons' PNGs; gzip -n for the manual pages and the changelog;
  # dpkg-dev for dpkg-buildflags, dpkg-shlibdeps and dpkg-parsechangelog.
  librsvg2-bin gzip dpkg-dev
  # The screenshot of the real window the build takes for the metainfo.
  xvfb xauth xdotool imagemagick
)
if [ "${1:-}" != --package ]; then
  packages+=(
    qt6-base-private-dev
    libgtest-dev libbenchmark-dev
    time python3
    # The benchmark dictionary of real words.
    wbritish-insane wcanadian-insane
    # The web page's test in a real browser.
    chromium chromium-driver
    libx11-dev openbox
    cups cups-bsd printer-driver-cups-pdf poppler-utils xclip
    clang libclang-rt-14-dev
    # The screen-reader test: a session bus of its own, the AT-SPI bus and
    # registry, and the AT-SPI client library for Python.
    dbus-daemon dbus-bin at-spi2-core gir1.2-atspi-2.0 python3-gi
    # The package's checks: lintian, the desktop entry and metainfo
    # validators, man for the manual pages, update-mime-database with
    # xdg-mime and GIO for the puzzle files' type, debootstrap for
    # tools/check-clean-install.sh.
    lintian desktop-file-utils appstream man-db shared-mime-info xdg-utils libglib2.0-bin
    debootstrap
  )
fi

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
