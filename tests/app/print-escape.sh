#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Stops a long range print in the real game in a real X window under Xvfb,
# with a window manager, the way a player does: File > Print Puzzle File,
# "Range" and 1-N typed, the PDF file named (no printer is installed, so
# the printout goes to a file), and Escape while the pages are being made.
# The file must then be a complete PDF of fewer pages than the range, its
# last page numbered "page K of N", and the game must still close cleanly.
# Saves a screenshot of the report ("K of N puzzles printed").
set -euo pipefail
helpers="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/game-window.sh"
. "$helpers"
bin="$1"        # the program's folder
xclose="$2"     # the window helper
out="$3"        # where the screenshot of the report goes
puzzles=3000

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A program folder of the test's own; the game opens its puzzles.txt.
qv_program_copy "$bin" "$work" "$puzzles"

cat > "$work/run.sh" <<'INNER'
set -euo pipefail
cd "$work"
. "$helpers"
# No print scheduler: no installed printer, whatever the machine has.
export CUPS_SERVER=/nonexistent/qvtest-no-scheduler.sock
qv_start_with_wm "$xclose"
win=$(xdotool search --name "^  Quilvane$" | head -n 1)
# File > Print Puzzle File (P), again until the print window opens: it
# does once the start-up has counted the puzzle file.
opened=no
for _ in $(seq 1 30); do
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  xdotool key alt+f
  xdotool key p
  if "$xclose" "Print Puzzles" wait 2 >/dev/null 2>&1; then opened=yes; break; fi
  xdotool key Escape Escape
done
[ "$opened" = yes ] || { echo "the print window did not open"; exit 1; }
# Down from "Current Puzzle" to "Range", which puts the keys in the range
# field; Enter presses Print.
xdotool key Down
xdotool type --delay 30 "1-$puzzles"
xdotool key Return
# No printer: the game asks for the PDF file.
"$xclose" "Select a PDF file to print to" wait 20 || { echo "no file dialog"; exit 1; }
xdotool type --delay 20 "$work/long.pdf"
xdotool key Return
# Escape once some pages are made: the printout grows page by page, in a
# temporary file beside long.pdf that takes its place once it is whole.
grown() {
  local f
  for f in "$work"/long.pdf.tmp-*; do
    [ -f "$f" ] && [ "$(stat -c %s "$f" 2>/dev/null || echo 0)" -gt 300000 ] && return 0
  done
  return 1
}
for _ in $(seq 1 600); do
  grown && break
  sleep 0.05
done
xdotool key Escape
# The report, in the game's message box; Enter presses its Ok.
"$xclose" "Quilvane" wait 60 || { echo "no report after Escape"; exit 1; }
for _ in $(seq 1 50); do
  xdotool search --name "^Quilvane$" >/dev/null 2>&1 && break
  sleep 0.1
done
import -window root "$out"
xdotool windowactivate --sync "$(xdotool search --name "^Quilvane$" | head -n 1)" >/dev/null 2>&1 || true
xdotool key Return
qv_close_game "$xclose" "$qv_pid"
trap - EXIT
kill "$qv_wm" 2>/dev/null || true
INNER
export work xclose out helpers puzzles
xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/run.sh"

pdf="$work/long.pdf"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
echo "pages printed before Escape: $pages of $puzzles"
[ "$pages" -ge 1 ] && [ "$pages" -lt "$puzzles" ] || { echo "Escape did not stop the range"; exit 1; }
pdftotext -f "$pages" -l "$pages" "$pdf" - | grep -q "page $pages of $puzzles" ||
  { echo "the last page is not numbered page $pages of $puzzles"; exit 1; }
