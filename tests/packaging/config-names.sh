#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the configuration file CFG names PUZZLE_FILE as its puzzle file
# (line 2) at puzzle PUZZLE_NUMBER (the first number of line 5).
# Usage: config-names.sh CFG PUZZLE_FILE PUZZLE_NUMBER
set -euo pipefail
cfg="$1"
fail() { echo "FAIL: $*"; exit 1; }
[ -f "$cfg" ] || fail "no configuration file $cfg"
line() { sed -n "$1p" "$cfg" | tr -d '\r'; }
[ "$(line 2)" = "$2" ] || fail "$cfg names the puzzle file '$(line 2)', not '$2'"
number="$(line 5 | awk '{ print $1 }')"
[ "$number" = "$3" ] || fail "$cfg holds puzzle $number, not $3"
echo "$cfg: $2, puzzle $3"
