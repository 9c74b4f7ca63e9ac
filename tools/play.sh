#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quilvane (installing what is missing) and starts the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/build.sh"
# The game opens puzzles.txt of the current folder: start it in its own folder.
cd "$root/build/bin"
exec ./quilvane
