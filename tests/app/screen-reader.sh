#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game with a screen reader's client over the real AT-SPI bus: a session
# bus of its own (dbus-run-session), the AT-SPI bus launcher and registry of
# at-spi2-core on it, a window manager on a virtual X screen, and the real
# game started with accessibility on from a copy of the program's folder.
# screen_reader.py listens and drives the game with keys; it, and this
# script, fail when a check fails. Besides, nothing may send a signal that
# the AT-SPI client library rejects ("invalid signature").
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/game-window.sh"
bin="$1"        # the program's folder (read only)
xclose="$2"     # the window helper
out="$3"        # the folder for what the run leaves: the reader's output, the game's
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
qv_program_copy "$bin" "$work" 20 xp.col
cp -r "$bin/quilvane.htm" "$bin/help" "$work/"

cat > "$work/run.sh" <<'INNER'
set -euo pipefail
cd "$work"
. "$here/game-window.sh"
# A home of its own: nothing of the machine's desktop settings.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/bus-launcher.log" 2>&1 & launcher=$!
# The accessibility bus is there once the launcher answers on the session bus.
for _ in $(seq 1 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
qv_start_with_wm "$xclose" "$out/game.log"
trap 'kill "$qv_pid" "$qv_wm" "$launcher" 2>/dev/null || true' EXIT
game=$qv_pid
xdotool windowactivate --sync "$(xdotool search --name "^  Quilvane$" | head -n 1)"
status=0
/usr/bin/python3 "$here/screen_reader.py" >"$out/reader.log" 2>"$out/reader-errors.log" || status=$?
cat "$out/reader.log"
qv_close_game "$xclose" "$game" || status=1
exit "$status"
INNER
export work here xclose out
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$work/run.sh" || status=$?
if grep -h "invalid signature" "$out/reader-errors.log" "$out/game.log" 2>/dev/null; then
  echo "FAILED  signals the AT-SPI client library rejects"
  status=1
fi
if grep -h "ValueChanged event and no ValueInterface" "$out/game.log" 2>/dev/null | head -n 3; then
  echo "FAILED  value changes for objects without a value"
  status=1
fi
exit "$status"
