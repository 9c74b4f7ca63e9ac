#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# File > Shuffle Puzzle File on the 20,000 shipped puzzles in the real game
# in a real X window under Xvfb with a window manager (openbox), which
# redraws the title bar at every change of the window's caption: the
# progress in the caption must change it no more than every 100 ms, the
# finishing message must come within a few seconds of the work itself (as
# long as qvtool shuffle takes, and the same again, plus 5 s), and the
# caption must end with the last progress text, "random" and the number of
# lines written.
set -euo pipefail
helpers="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/game-window.sh"
. "$helpers"
bin="$1"        # the program's folder (read only)
xclose="$2"     # the window helper
out="$3"        # where the screenshot of the finishing message goes
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
qv_program_copy "$bin" "$work" 20000 xp.col
lines=$(wc -l < "$work/puzzles.txt")

# The work alone, on a copy of the same file.
mkdir "$work/alone"
cp "$work/puzzles.txt" "$work/alone/"
start=$(date +%s.%N)
"$work/qvtool" shuffle "$work/alone/puzzles.txt" > /dev/null
alone=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')

cat > "$work/run.sh" <<'INNER'
set -euo pipefail
cd "$work"
. "$helpers"
qv_start_with_wm "$xclose"
sleep 3  # the deferred start-up loads puzzle 1
win=$(xdotool search --name "^  Quilvane$" | head -n 1)
# Every change of the caption, as the window manager hears of it.
xprop -spy -id "$win" WM_NAME > "$work/captions" & spy=$!
trap 'kill "$qv_pid" "$qv_wm" "$spy" 2>/dev/null || true' EXIT
wmticks() { awk '{ print $14 + $15 }' "/proc/$qv_wm/stat"; }
ticks=$(wmticks)
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
start=$(date +%s.%N)
# File > Shuffle Puzzle File, by its access keys.
xdotool key alt+f
sleep 0.5
xdotool key f
# The finishing message, in a window of its own.
"$xclose" "Quilvane" wait 120
awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f\n", b - a - 0.5 }' > "$work/elapsed"
echo $(( $(wmticks) - ticks )) > "$work/wmticks"
sleep 0.5
import -window root "$out"
xprop -id "$win" WM_NAME > "$work/last"
xdotool key Return
kill "$spy" 2>/dev/null || true
# The caption keeps the last progress text: the window goes by that name.
caption=$(sed 's/.*= "\(.*\)"$/\1/' "$work/last")
"$xclose" "$caption" close 5
qv_wait_ended "$qv_pid" 100 || { echo "the game did not exit after its close box"; exit 1; }
wait "$qv_pid"
INNER
export work xclose out helpers
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh"

elapsed=$(cat "$work/elapsed")
changes=$(($(grep -c 'WM_NAME' "$work/captions") - 1))  # the first line is the caption before
cpu=$(awk -v t="$(cat "$work/wmticks")" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", t / hz }')
last=$(sed 's/.*= "\(.*\)"$/\1/' "$work/last")
echo "$lines lines: qvtool shuffle ${alone} s; the game's shuffle ${elapsed} s; $changes caption changes;" \
     "the window manager's CPU time meanwhile ${cpu} s; the caption at the end: $last"
fail=0
[ "$last" = "random $lines" ] || { echo "the caption does not end with \"random $lines\""; fail=1; }
awk -v e="$elapsed" -v a="$alone" 'BEGIN { exit !(e <= 2 * a + 5) }' ||
  { echo "the message came more than a few seconds after the work"; fail=1; }
# At most one change every 100 ms, and the last text: a few more for the
# passes' first texts and the rounding of the time.
awk -v c="$changes" -v e="$elapsed" 'BEGIN { exit !(c <= e / 0.1 + 5) }' ||
  { echo "the caption changed more often than every 100 ms"; fail=1; }
exit "$fail"
