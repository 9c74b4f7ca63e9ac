#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real game in a real X window under Xvfb with FIFOs where its
# settings file and its colour scheme list should be (nothing ever writes to
# them): the game must open within a few seconds, without waiting for a
# writer, tell the player about both files, and leave the FIFOs as they are.
set -euo pipefail
helpers="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/game-window.sh"
. "$helpers"
bin="$1"        # the program's folder (read only)
xclose="$2"     # the window helper
out="$3"        # where the screenshot goes
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
qv_program_copy "$bin" "$work" 20
rm -f "$work/all.col" "$work/quilvane.cfg"
mkfifo "$work/all.col" "$work/quilvane.cfg"

cat > "$work/run.sh" <<'INNER'
set -euo pipefail
cd "$work"
. "$helpers"
unset QT_QPA_PLATFORM
# Answers the game's message box (its caption is "Quilvane") with Enter.
answer() {
  "$xclose" "Quilvane" wait "$1"
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^Quilvane$" | head -n 1)"
  xdotool key Return
}
start=$(date +%s%N)
./quilvane & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
answer 20                          # the scheme list could not be read
"$xclose" "  Quilvane" wait 20     # the window opens
opened=$(( ($(date +%s%N) - start) / 1000000 ))
echo "the window was open $opened ms after the start"
answer 20                          # the settings file could not be read
sleep 1
import -window root "$out"
qv_close_game "$xclose" "$pid"
trap - EXIT
wait "$pid"
# Within a few seconds: nothing waited for a writer (a FIFO would have held
# the start for ever).
[ "$opened" -lt 10000 ] || { echo "the start took too long"; exit 1; }
INNER
export work xclose out helpers
xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/run.sh"
[ -p "$work/quilvane.cfg" ] && [ -p "$work/all.col" ] || { echo "a FIFO was replaced"; exit 1; }
colours=$(convert "$out" -format %k info:)
echo "screenshot $out: $colours colours"
[ "$colours" -gt 40 ]
