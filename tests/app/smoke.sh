#!/usr/bin/env bash
# Runs the real game in a real X window under Xvfb: waits for it to open,
# lets the start-up finish, saves a screenshot, closes it by its close box
# and checks that it exits cleanly. QV_GAME names another command to start
# (default ./quilvane), QV_GAME_DIR the folder to start it in (default the
# program's folder) and QV_WHILE_OPEN a shell command that must succeed
# while the window is open, after the screenshot.
set -euo pipefail
bin="$1"        # the program's folder
xclose="$2"     # the close-box helper
out="$3"        # where the screenshot goes
if [ -z "${QV_GAME:-}" ]; then
  # The game writes its configuration into its folder: it plays in a copy.
  copy="$(mktemp -d)"
  trap 'rm -rf "$copy"' EXIT
  cp -a "$bin/." "$copy/"
  bin="$copy"
fi
cat > "$out.run.sh" <<'INNER'
set -euo pipefail
cd "${QV_GAME_DIR:-$bin}"
# A real window: not the headless platform the other tests use.
unset QT_QPA_PLATFORM
"${QV_GAME:-./quilvane}" & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
  "$xclose" "  Quilvane" wait 30
  sleep 3
  import -window root "$out"
  if [ -n "${QV_WHILE_OPEN:-}" ]; then bash -c "$QV_WHILE_OPEN"; fi
  "$xclose" "  Quilvane" close 5
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the game did not exit after its close box"; kill "$pid"; exit 1
  fi
  trap - EXIT
  wait "$pid"
INNER
export bin xclose out
xvfb-run -a -s "-screen 0 1280x800x24" bash "$out.run.sh"
colours=$(convert "$out" -format %k info:)
echo "screenshot $out: $colours colours"
# An empty window has a handful of colours; a drawn board with text many more.
[ "$colours" -gt 40 ]
