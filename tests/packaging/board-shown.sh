#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Run while the game's window is open: waits up to 20 seconds for its board
# to show a puzzle, saving the screenshot, and fails when it does not or when
# a message box of the game is open.
# Usage: board-shown.sh SCREENSHOT XCLOSE
set -euo pipefail
shot="$1"
xclose="$2"
# The middle of the board area: one plain colour while no puzzle is drawn,
# hundreds (lines, numbers, letters, anti-aliasing) once one is.
board_colours() { convert "$shot" -crop 300x300+60+80 +repage -format %k info:; }
colours=0
for _ in $(seq 1 40); do
  import -window root "$shot"
  colours=$(board_colours)
  [ "$colours" -gt 20 ] && break
  sleep 0.5
done
echo "board area of $shot: $colours colours"
if [ "$colours" -le 20 ]; then
  echo "FAIL: no puzzle on the board"
  exit 1
fi
# The game's message box carries the plain product name as its caption.
if "$xclose" "Quilvane" wait 0 2>/dev/null; then
  echo "FAIL: the game shows a message box"
  exit 1
fi
