#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real game in a real X window under Xvfb, from a copy of the
# program's folder (a test never writes into the program's folder): waits
# for it to open, lets the start-up finish, saves a screenshot, closes it by
# its close box and checks that it exits cleanly.
#
# QV_GAME names another command to start instead (an installed game, which
# then runs from its own folder, uncopied); QV_GAME_DIR the folder to start
# it in (default the copy of the program's folder); QV_GAME_FILE a puzzle
# file named on the game's command line; QV_WHILE_OPEN a shell
# command that must succeed while the window is open, after the screenshot;
# QV_LEAVE=exit leaves by File > Exit answered Yes (which saves the
# configuration) instead of the close box.
set -euo pipefail
helpers="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/game-window.sh"
bin="$1"        # the program's folder
xclose="$2"     # the close-box helper
out="$3"        # where the screenshot goes
folder="$bin"
if [ -z "${QV_GAME:-}" ]; then
  folder="$(mktemp -d)"
  trap 'rm -rf "$folder"' EXIT
  # Everything the game ships with, but no settings of an earlier run.
  cp -r "$bin"/. "$folder"/
  rm -f "$folder"/quilvane.cfg* "$folder"/quilvane.progress*
fi
cat > "$out.run.sh" <<'INNER'
set -euo pipefail
cd "${QV_GAME_DIR:-$folder}"
# A real window: not the headless platform the other tests use.
unset QT_QPA_PLATFORM
"${QV_GAME:-./quilvane}" ${QV_GAME_FILE:+"$QV_GAME_FILE"} & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
. "$helpers"
"$xclose" "  Quilvane" wait 30
sleep 3
import -window root "$out"
if [ -n "${QV_WHILE_OPEN:-}" ]; then bash -c "$QV_WHILE_OPEN"; fi
if [ "${QV_LEAVE:-}" = exit ]; then
  xdotool windowfocus --sync "$(xdotool search --name "^  Quilvane$" | head -n 1)"
  xdotool key alt+f
  sleep 0.5
  xdotool key x
  # "Exit?" in the game's message box: Enter on its first button, Yes.
  "$xclose" "Quilvane" wait 10
  sleep 0.5
  xdotool key Return
  qv_wait_ended "$pid" 100 || { echo "the game did not exit after Exit and Yes"; exit 1; }
else
  qv_close_game "$xclose" "$pid"
fi
trap - EXIT
wait "$pid"
INNER
export folder xclose out helpers
xvfb-run -a -s "-screen 0 1280x800x24" bash "$out.run.sh"
colours=$(convert "$out" -format %k info:)
echo "screenshot $out: $colours colours"
# An empty window has a handful of colours; a drawn board with text many more.
[ "$colours" -gt 40 ]
