#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshot of the game for software centres: the real game in a
# real X window (Xvfb), started from a copy of the program's folder BIN
# with a home of its own, once its board shows the first readymade puzzle.
# The PNG goes to OUT without time stamps, so the same window gives the
# same file. The build runs this (cmake/Screenshot.cmake).
# Usage: screenshot.sh BIN OUT
set -euo pipefail
bin="$1"
out="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/app" "$work/home"
cp -r "$bin"/. "$work/app"/
rm -f "$work/app"/quilvane.cfg* "$work/app"/quilvane.progress*
cat > "$work/run.sh" <<'INNER'
set -euo pipefail
cd "$work/app"
unset QT_QPA_PLATFORM
HOME="$work/home" ./quilvane > "$work/game.log" 2>&1 & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
win="$(timeout 60 xdotool search --sync --name '^  Quilvane$' | head -n 1)" ||
  { cat "$work/game.log"; echo "no game window"; exit 1; }
# The middle of the board: one plain colour until a puzzle is drawn there.
colours=0
for _ in $(seq 1 120); do
  import -window "$win" "$work/shot.png"
  colours="$(convert "$work/shot.png" -crop 300x300+60+80 +repage -format %k info:)"
  [ "$colours" -gt 20 ] && break
  sleep 0.5
done
[ "$colours" -gt 20 ] || { echo "no puzzle on the board"; exit 1; }
INNER
work="$work" xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/run.sh"
mkdir -p "$(dirname "$out")"
convert "$work/shot.png" -strip -define png:exclude-chunks=date,time "$out"
identify -format 'screenshot %wx%h, ' "$out"
convert "$out" -format '%k colours\n' info:
