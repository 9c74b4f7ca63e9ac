#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the solution to the clipboard in the real game in a real X window
# under Xvfb, the way a player does (Puzzle > Copy to Clipboard > Solution,
# chosen with the mouse and the keys), then reads the clipboard from outside
# the program with xclip: a PNG of the picture's size (the size qvtool's
# picture of the same puzzle has), white with dark drawing.
set -euo pipefail
helpers="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/game-window.sh"
. "$helpers"
bin="$1"        # the program's folder
xclose="$2"     # the window helper
out="$3"        # where the copied picture and a screenshot go

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A program folder of the test's own: the game writes beside itself.
qv_program_copy "$bin" "$work" 3
"$work/qvtool" picture "$work/puzzles.txt" 1 --solution --png "$work/expected.png" >/dev/null

cat > "$work/run.sh" <<'INNER'
set -euo pipefail
cd "$work"
. "$helpers"
unset QT_QPA_PLATFORM
./quilvane & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
"$xclose" "  Quilvane" wait 30
sleep 3  # the deferred start-up loads puzzle 1
win=$(xdotool search --name "^  Quilvane$" | head -n 1)
# Open the first menu ("File") with the mouse, step right to "Puzzle",
# (its first entry lit), down past "Create with words...", "Save" and "Reset"
# to "Copy to Clipboard", into its submenu (on "Puzzle") and down to
# "Solution".
xdotool mousemove --window "$win" 12 10 click 1
sleep 0.5
for key in Right Down Down Down Down Right Down Return; do
  xdotool key "$key"
  sleep 0.3
done
sleep 1
import -window root "$out.screen.png"
xclip -selection clipboard -t TARGETS -o > "$work/targets.txt" || true
xclip -selection clipboard -t image/png -o > "$out"
qv_close_game "$xclose" "$pid"
trap - EXIT
INNER
export work xclose out helpers
xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/run.sh"

echo "clipboard targets: $(tr '\n' ' ' < "$work/targets.txt")"
got=$(identify -format "%m %w %h" "$out")
want=$(identify -format "%m %w %h" "$work/expected.png")
echo "clipboard: $got; qvtool picture: $want"
[ "$got" = "$want" ]
# White ground: the corners are white and most of the picture is light...
w=$(identify -format %w "$out"); h=$(identify -format %h "$out")
for corner in "0+0" "$((w - 1))+0" "0+$((h - 1))" "$((w - 1))+$((h - 1))"; do
  white=$(convert "$out" -colorspace Gray -crop "1x1+$corner" +repage -format "%[fx:mean]" info:)
  [ "$white" = 1 ] || { echo "corner $corner is not white ($white)"; exit 1; }
done
light=$(convert "$out" -colorspace Gray -threshold 50% -format "%[fx:mean]" info:)
echo "share of light pixels: $light"
# ... with dark drawing on it: the banner, outlines, dividers, numbers and letters.
awk -v m="$light" 'BEGIN { exit !(m > 0.6 && m < 0.98) }'
