#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The zoom keys in the real game in a real X window under Xvfb with a
# window manager, typed as a player types them (xdotool sends the keys
# through the X server's keyboard map, so Ctrl and the main keyboard's +
# arrives as the window system reports it: Ctrl+Shift+= on a US layout).
# Every way of typing zoom in must enlarge the board on the screen, every
# zoom out shrink it, Ctrl+0 bring back its first size, and Qt must not
# find any of the keys ambiguous (an ambiguous key does nothing).
set -euo pipefail
helpers="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/game-window.sh"
. "$helpers"
bin="$1"        # the program's folder (read only)
xclose="$2"     # the window helper
out="$3"        # where the last screenshot goes
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
qv_program_copy "$bin" "$work" 3 xp.col

cat > "$work/run.sh" <<'INNER'
set -euo pipefail
cd "$work"
. "$helpers"
qv_start_with_wm "$xclose" "$work/game.err"
sleep 3  # the deferred start-up loads puzzle 1
win=$(xdotool search --name "^  Quilvane$" | head -n 1)
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
read -r gw gh gx gy < <("$xclose" "  Quilvane" geometry 5 | tr 'x+' '  ')
# The width of the hexagons' white fill in the board's part of the window,
# below the menu bar and the top row of buttons and above the bottom row.
board_width() {
  import -window root "$out"
  convert "$out" -crop "$((gw * 6 / 10))x$((gh - 82))+$gx+$((gy + 50))" +repage \
    -fuzz 1% -fill black +opaque white -trim -format '%w' info:
}
# Types a key and waits (up to 5 s) for the board to change its width.
: > "$work/widths"
last=$(board_width)
echo "start $last" >> "$work/widths"
for key in ctrl+minus ctrl+minus ctrl+minus ctrl+plus ctrl+shift+equal ctrl+equal ctrl+KP_Add \
           ctrl+shift+minus ctrl+KP_Subtract ctrl+0; do
  xdotool key "$key"
  now=$last
  for _ in $(seq 1 50); do
    now=$(board_width)
    [ "$now" != "$last" ] && break
    sleep 0.1
  done
  echo "$key $now" >> "$work/widths"
  last=$now
done
qv_close_game "$xclose" "$qv_pid"
wait "$qv_pid"
INNER
export work xclose out helpers
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh"

cat "$work/widths"
fail=0
if grep -i "ambiguous" "$work/game.err"; then
  echo "Qt found a zoom key ambiguous"
  fail=1
fi
start=""
prev=""
while read -r key width; do
  case "$key" in
    start) start=$width ;;
    ctrl+0) [ "$width" = "$start" ] || { echo "$key: width $width, not back to $start"; fail=1; } ;;
    *minus|*Subtract) [ "$width" -lt "$prev" ] || { echo "$key did not zoom out ($prev -> $width)"; fail=1; } ;;
    *) [ "$width" -gt "$prev" ] || { echo "$key did not zoom in ($prev -> $width)"; fail=1; } ;;
  esac
  prev=$width
done < "$work/widths"
exit "$fail"
