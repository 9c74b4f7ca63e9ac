#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game started with a puzzle file on its command line, as a file manager
# starts it (Exec=quilvane %f), in a real X window under Xvfb: it shows that
# file's first puzzle on its board, not the remembered or shipped puzzles,
# and File > Exit keeps it in the configuration as the current file.
# Usage: open-file.sh BIN XCLOSE SCREENSHOT
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/game-window.sh"
bin="$1"
xclose="$2"
out="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/app" "$work/mine"
qv_program_copy "$bin" "$work/app" 20 xp.col
# Three other puzzles, in a folder of the player's, named relative to the
# folder the game starts in.
sed -n '101,103p' "$bin/puzzles.txt" > "$work/mine/three.txt"
while_open="bash '$here/../packaging/board-shown.sh' '$work/board.png' '$xclose'"
QV_GAME="$work/app/quilvane" QV_GAME_DIR="$work/mine" QV_GAME_FILE=three.txt \
  QV_WHILE_OPEN="$while_open" QV_LEAVE=exit bash "$here/smoke.sh" "$work/app" "$xclose" "$out"
bash "$here/../packaging/config-names.sh" "$work/app/quilvane.cfg" "$work/mine/three.txt" 1
# The recent files (lines 6 to 10) start with it.
sed -n 6p "$work/app/quilvane.cfg" | tr -d '\r' | grep -qxF "$work/mine/three.txt" ||
  { echo "FAIL: not first among the recent files"; exit 1; }
echo "opened $work/mine/three.txt"
