# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests that run the real game in a real X window under Xvfb.
# Source it, outside the X session and inside it:
#   qv_program_copy BIN DIR LINES [SCHEME]
#       a program folder of the test's own in DIR (a test never writes into
#       the program's folder BIN): the game, qvtool, the scheme list, the word
#       list and its meanings, and the first LINES puzzles of the shipped
#       file; with SCHEME also a configuration that names the scheme and
#       those puzzles.
#   qv_start_with_wm XCLOSE [ERRORS]
#       inside the X session, in the program folder: starts openbox and the
#       game (its error output to the file ERRORS), sets qv_wm and qv_pid,
#       ends both when the shell exits, and waits for the game's window.
#   qv_wait_ended PID TENTHS
#       waits up to TENTHS tenths of a second for the game to end; true when
#       it has.
#   qv_close_game XCLOSE PID
#       closes the game by its close box and waits for it to end. On a
#       heavily loaded machine the window-system event of a close request is
#       sometimes lost; a request that gets no answer within 5 s is sent once
#       more. False, with a message, when the game still runs after that.

qv_program_copy() {
  local bin="$1" dir="$2" lines="$3" scheme="${4:-}" f
  for f in quilvane qvtool all.col english3.txt mean3456.txt; do cp "$bin/$f" "$dir/"; done
  head -n "$lines" "$bin/puzzles.txt" > "$dir/puzzles.txt"
  if [ -n "$scheme" ]; then
    printf '%s\r\n%s\r\n%s\r\nArial\r\n 1  10  0  255  0  128  16777215  2  0 \r\n \r\n \r\n \r\n \r\n \r\n' \
      "$scheme" "$dir/puzzles.txt" "$dir/english3.txt" > "$dir/quilvane.cfg"
  fi
}

qv_start_with_wm() {
  local xclose="$1" errors="${2:-/dev/stderr}"
  unset QT_QPA_PLATFORM
  openbox --sm-disable >/dev/null 2>&1 & qv_wm=$!
  trap 'kill "$qv_wm" 2>/dev/null || true' EXIT
  "$xclose" "" wm 20
  ./quilvane 2> "$errors" & qv_pid=$!
  trap 'kill "$qv_pid" "$qv_wm" 2>/dev/null || true' EXIT
  "$xclose" "  Quilvane" wait 30
}

qv_wait_ended() {
  local pid="$1" tenths="$2"
  for _ in $(seq 1 "$tenths"); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  ! kill -0 "$pid" 2>/dev/null
}

qv_close_game() {
  local xclose="$1" pid="$2"
  "$xclose" "  Quilvane" close 5
  qv_wait_ended "$pid" 50 && return 0
  echo "no answer to the close request within 5 s: sending it once more"
  "$xclose" "  Quilvane" close 5 || true
  qv_wait_ended "$pid" 100 && return 0
  echo "the game did not exit after its close box"
  return 1
}
