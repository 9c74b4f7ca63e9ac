#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real game in a real X window under Xvfb with the dark colour
# scheme: a copy of the program's folder in a scratch folder, a configuration
# that names the scheme and a few puzzles. Checks from a screenshot of the
# window that it is dark and that the board is drawn on it.
set -euo pipefail
helpers="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/game-window.sh"
. "$helpers"
bin="$1"        # the program's folder (read only)
xclose="$2"     # the window helper
out="$3"        # where the screenshot goes
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
qv_program_copy "$bin" "$work" 20 dark.col

cat > "$work/run.sh" <<'INNER'
set -euo pipefail
cd "$work"
. "$helpers"
unset QT_QPA_PLATFORM
./quilvane & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
"$xclose" "  Quilvane" wait 30
sleep 3
geometry=$("$xclose" "  Quilvane" geometry 5)
import -window root -crop "$geometry" +repage "$out"
qv_close_game "$xclose" "$pid"
trap - EXIT
wait "$pid"
INNER
export work xclose out helpers
xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/run.sh"

# The window is dark: its mean brightness is low, and a good part of it is
# the scheme's window colour (entry 2: the third colour line of its section).
ground=$(tr -d '\r' < "$bin/all.col" | awk '/^dark\.col$/ { n = 1; next } n && ++n == 4 { print; exit }' |
         awk -F';' '{ printf "#%02x%02x%02x", $1, $2, $3 }')
mean=$(convert "$out" -colorspace Gray -format '%[fx:mean]' info:)
share=$(convert "$out" -fuzz 6% -fill black -opaque white -fill white -opaque "$ground" \
          -fill black +opaque white -format '%[fx:mean]' info:)
echo "screenshot $out: mean brightness $mean, $share of it in the window colour $ground"
awk -v m="$mean" -v s="$share" 'BEGIN { exit !(m < 0.5 && s > 0.35) }' || { echo "the window is not dark"; exit 1; }
# The board is drawn: the hexagons' white fill covers a good part of the
# window, and the letters and numbers give many colours.
size=$(convert "$out" -format '%[fx:w*h]' info:)
white=$(convert "$out" -fuzz 4% -fill black +opaque white -fill white -opaque white \
          -format '%[fx:mean*w*h]' info:)
colours=$(convert "$out" -format %k info:)
echo "window $size pixels, $white white, $colours colours"
awk -v w="$white" -v s="$size" 'BEGIN { exit !(w > 0.12 * s) }' || { echo "no board on the window"; exit 1; }
[ "$colours" -gt 40 ] || { echo "too few colours for a drawn board"; exit 1; }
