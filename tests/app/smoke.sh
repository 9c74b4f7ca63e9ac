#!/usr/bin/env bash
# Runs the real game in a real X window under Xvfb: waits for it to open,
# lets the start-up finish, saves a screenshot, closes it by its close box
# and checks that it exits cleanly.
set -euo pipefail
bin="$1"        # the program's folder
xclose="$2"     # the close-box helper
out="$3"        # where the screenshot goes
cat > "$out.run.sh" <<'INNER'
set -euo pipefail
cd "$bin"
# A real window: not the headless platform the other tests use.
unset QT_QPA_PLATFORM
./quilvane & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
  "$xclose" "  Quilvane" wait 30
  sleep 3
  import -window root "$out"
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
