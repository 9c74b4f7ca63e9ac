#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes Quilvane's Debian package, build-deb/quilvane_<version>_<arch>.deb:
# installs what making it needs (and no test tools), builds the programs
# and their data alone (no tests, no benchmarks) in build-deb/ with
# Debian's build flags (dpkg-buildflags, hardening), and packs them with
# every file time set to the changelog's date (SOURCE_DATE_EPOCH), so the
# same sources give the same package.
# DEBFULLNAME and DEBEMAIL name the package's maintainer (see
# cmake/Changelog.cmake).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-deb"
# The package names its maker as its maintainer, and no made-up one.
mail="${DEBEMAIL:-${EMAIL:-}}"
if [ -z "${QV_DEB_MAINTAINER:-}" ] && { [ -z "$mail" ] || { [ -z "${DEBFULLNAME:-${NAME:-}}" ] && [[ "$mail" != *"<"*">" ]]; }; }; then
  echo "Name the package's maintainer, you who make it, as for Debian's dch:" >&2
  echo "  DEBFULLNAME='Your Name' DEBEMAIL=you@your.domain bash tools/package.sh" >&2
  exit 2
fi
bash "$root/tools/setup-deps.sh" --package
cmake -S "$root" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQV_TESTS=OFF -DQV_BENCH=OFF -DQV_DPKG_BUILDFLAGS=ON \
  ${QV_DEB_MAINTAINER:+"-DQV_DEB_MAINTAINER=$QV_DEB_MAINTAINER"} > /dev/null
cmake --build "$build" -j"$(nproc)"
SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(cat "$build/debian/source-date-epoch")}"
export SOURCE_DATE_EPOCH
cd "$build"
cpack -G DEB
