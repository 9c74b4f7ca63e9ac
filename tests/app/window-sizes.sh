#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real game in a real X window under Xvfb, on a 1280 x 1024 screen
# with a window manager, from a copy of the program's folder (a test never
# writes into the program's folder), in one of two ways:
#   maximise  the window at its design size, then maximised as its title
#             bar's button does it: the board must fill the larger viewport
#   scaled    everything drawn twice as large (QT_SCALE_FACTOR=2): the
#             window must fit the screen, so that every control is reachable
# Saves a screenshot of the screen (maximise: also one before, OUT.design.png)
# and closes the game by its close box.
set -euo pipefail
helpers="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/game-window.sh"
. "$helpers"
mode="$1"       # maximise or scaled
bin="$2"        # the program's folder (read only)
xclose="$3"     # the window helper
out="$4"        # where the screenshot goes
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
qv_program_copy "$bin" "$work" 20 xp.col

cat > "$work/run.sh" <<'INNER'
set -euo pipefail
cd "$work"
. "$helpers"
unset QT_QPA_PLATFORM
openbox --sm-disable >/dev/null 2>&1 & wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
"$xclose" "" wm 20
if [ "$mode" = scaled ]; then export QT_SCALE_FACTOR=2; fi
./quilvane & pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT
"$xclose" "  Quilvane" wait 30
sleep 3
"$xclose" "  Quilvane" geometry 5 > "$out.design.geometry"
if [ "$mode" = maximise ]; then
  import -window root "$out.design.png"
  "$xclose" "  Quilvane" maximize 5
  # Until the window manager has given it the screen.
  for _ in $(seq 1 50); do
    geometry=$("$xclose" "  Quilvane" geometry 5)
    [ "${geometry%%x*}" -ge 1200 ] && break
    sleep 0.1
  done
  sleep 2
fi
"$xclose" "  Quilvane" geometry 5 > "$out.geometry"
import -window root "$out"
qv_close_game "$xclose" "$pid"
wait "$pid"
INNER
export work xclose out mode helpers
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh"

# WIDTHxHEIGHT+X+Y of the window's client area on the screen.
read -r w h x y < <(tr 'x+' '  ' < "$out.geometry")
echo "$mode: window $w x $h at $x, $y"
[ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] ||
  { echo "the window reaches beyond the screen"; exit 1; }

# The box round the hexagons' white fill in the left part of the window,
# below the menu bar and the top row of buttons and above the bottom row.
scale=1
[ "$mode" = scaled ] && scale=2
board_box() {  # screenshot, window geometry; prints "width height"
  local shot="$1" gw gh gx gy top=$((50 * scale)) bottom=$((32 * scale))
  read -r gw gh gx gy < <(tr 'x+' '  ' < "$2")
  convert "$shot" -crop "$((gw * 6 / 10))x$((gh - top - bottom))+$gx+$((gy + top))" +repage \
    -fuzz 1% -fill black +opaque white -trim -format '%w %h\n' info:
}

if [ "$mode" = maximise ]; then
  [ "$w" -ge 1200 ] && [ "$h" -ge 900 ] || { echo "the window was not maximised"; exit 1; }
  read -r bw0 bh0 < <(board_box "$out.design.png" "$out.design.geometry")
  read -r bw bh < <(board_box "$out" "$out.geometry")
  echo "board $bw0 x $bh0 at the design size, $bw x $bh maximised"
  # The board grows with the viewport and fills its height.
  awk -v a="$bh0" -v b="$bh" -v h="$h" 'BEGIN { exit !(b > 1.6 * a && b > 0.7 * h) }' ||
    { echo "the board does not fill the larger viewport"; exit 1; }
else
  read -r dw dh _ < <(tr 'x+' '  ' < "$out.design.geometry")
  [ "$dw" -le 1280 ] && [ "$dh" -le 1024 ] || { echo "the scaled window does not fit the screen"; exit 1; }
  read -r bw bh < <(board_box "$out" "$out.geometry")
  echo "board $bw x $bh"
  awk -v b="$bh" -v h="$h" 'BEGIN { exit !(b > 0.6 * h) }' || { echo "no board on the window"; exit 1; }
fi
colours=$(convert "$out" -format %k info:)
[ "$colours" -gt 40 ] || { echo "too few colours for a drawn board"; exit 1; }
