#!/usr/bin/env bash
# Builds Quilvane (installing what is missing) and makes its Debian package,
# build/quilvane_<version>_<architecture>.deb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/build.sh"
cd "$root/build"
cpack -G DEB
