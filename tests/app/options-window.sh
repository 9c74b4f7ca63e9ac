#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real game in a real X window under Xvfb with a window manager and
# the dark colour scheme, and works the options window from the keyboard as
# a player would: File > Edit Options (Alt+F, O), Alt+S to the scheme list,
# Up to the "default" scheme, Tab to "Apply changes", Space, Escape.
# Checks from screenshots that the options window is dark with every palette
# box at least 16 pixels square, and that the main window then wears the
# white scheme with the board's given letters still red on white hexagons.
# Saves OUT-options.png and OUT-main.png.
set -euo pipefail
helpers="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/game-window.sh"
. "$helpers"
bin="$1"        # the program's folder (read only)
xclose="$2"     # the window helper
out="$3"        # where the screenshots go (a prefix)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
qv_program_copy "$bin" "$work" 20 dark.col

cat > "$work/run.sh" <<'INNER'
set -euo pipefail
cd "$work"
. "$helpers"
unset QT_QPA_PLATFORM
openbox --sm-disable >/dev/null 2>&1 & wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
"$xclose" "" wm 20
./quilvane & pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT
"$xclose" "  Quilvane" wait 30
main=$(xdotool search --sync --name '^  Quilvane$' | head -1)
# The mean brightness of a window's screenshot, 0 to 1.
brightness() {
  import -window root -crop "$("$xclose" "$1" geometry 5)" +repage "$work/probe.png"
  convert "$work/probe.png" -colorspace Gray -format '%[fx:mean]' info:
}
# Until the window is drawn in the dark scheme.
for _ in $(seq 1 100); do
  awk -v m="$(brightness "  Quilvane")" 'BEGIN { exit !(m < 0.5) }' && break
  sleep 0.1
done
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers alt+f o
"$xclose" "Quilvane Options" wait 30
options=$(xdotool search --sync --name '^Quilvane Options$' | head -1)
for _ in $(seq 1 100); do
  awk -v m="$(brightness "Quilvane Options")" 'BEGIN { exit !(m < 0.5) }' && break
  sleep 0.1
done
import -window root -crop "$("$xclose" "Quilvane Options" geometry 5)" +repage "$out-options.png"
# The scheme list from the keyboard: one up from dark is default.
xdotool windowactivate --sync "$options"
xdotool key --clearmodifiers alt+s Up
# The preview makes the options window white; then Tab, Tab to Apply.
for _ in $(seq 1 100); do
  awk -v m="$(brightness "Quilvane Options")" 'BEGIN { exit !(m > 0.6) }' && break
  sleep 0.1
done
xdotool key --clearmodifiers Tab Tab space
for _ in $(seq 1 100); do
  awk -v m="$(brightness "  Quilvane")" 'BEGIN { exit !(m > 0.6) }' && break
  sleep 0.1
done
xdotool key --clearmodifiers Escape
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name '^Quilvane Options$' >/dev/null 2>&1 || break
  sleep 0.1
done
import -window root -crop "$("$xclose" "  Quilvane" geometry 5)" +repage "$out-main.png"
qv_close_game "$xclose" "$pid"
trap - EXIT
kill "$wm" 2>/dev/null || true
wait "$pid"
INNER
export work xclose out helpers
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh"

# The options window in the dark scheme.
mean=$(convert "$out-options.png" -colorspace Gray -format '%[fx:mean]' info:)
echo "options window: mean brightness $mean"
awk -v m="$mean" 'BEGIN { exit !(m < 0.5) }' || { echo "the options window is not dark"; exit 1; }
# The palette boxes whose colours stand nowhere else in the window (teal,
# purple, olive, aqua, fuchsia): each covers at least 16 x 16 pixels.
for colour in "#008080" "#800080" "#808000" "#00ffff" "#ff00ff"; do
  n=$(convert "$out-options.png" -fill black +opaque "$colour" -fill white -opaque "$colour" \
        -format '%[fx:mean*w*h]' info:)
  echo "palette box $colour: $n pixels"
  awk -v n="$n" 'BEGIN { exit !(n >= 256) }' || { echo "the box of $colour is smaller than 16 x 16"; exit 1; }
done
# The black box stands out by its light frame: light pixels right beside
# black ones are many (the frames of the black box, the dark strip, the
# components and the preview).
light=$(convert "$out-options.png" -fuzz 10% -fill white -opaque white -fill black +opaque white \
          -format '%[fx:mean*w*h]' info:)
echo "options window: $light near-white pixels"
awk -v n="$light" 'BEGIN { exit !(n > 2000) }' || { echo "too little light on the dark window"; exit 1; }

# The main window in the default scheme: light, the hexagons white, and the
# given letters red on them (the scheme did not touch the board).
mean=$(convert "$out-main.png" -colorspace Gray -format '%[fx:mean]' info:)
red=$(convert "$out-main.png" -fuzz 12% -fill black +opaque "#ee0000" -fill white -opaque "#ee0000" \
        -format '%[fx:mean*w*h]' info:)
echo "main window: mean brightness $mean, $red red pixels"
awk -v m="$mean" 'BEGIN { exit !(m > 0.6) }' || { echo "the default scheme was not applied"; exit 1; }
awk -v n="$red" 'BEGIN { exit !(n > 400) }' || { echo "the given letters are not red"; exit 1; }
