#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Run while the game's window is open: goes on to the next puzzle and picks
# File > Save Options with the keyboard, then checks that the game shows no
# message (Save Options reports a failure in one) and that the configuration
# file now names the puzzle file at that puzzle.
# Usage: save-options.sh CFG PUZZLE_FILE PUZZLE_NUMBER XCLOSE [WINDOW]
set -euo pipefail
cfg="$1"
puzzles="$2"
number="$3"
xclose="$4"
fail() { echo "FAIL: $*"; exit 1; }
# The game's window: WINDOW when given (one of several games), else the first.
win="${5:-$(xdotool search --name "^  Quilvane$" | head -n 1)}"
xdotool windowfocus --sync "$win"
xdotool key Next
sleep 0.5
xdotool key alt+f
sleep 0.5
xdotool key s
sleep 1
# The game's message box carries the plain product name as its caption.
if "$xclose" "Quilvane" wait 0 2>/dev/null; then fail "the game shows a message box"; fi
bash "$(dirname "${BASH_SOURCE[0]}")/config-names.sh" "$cfg" "$puzzles" "$number"
