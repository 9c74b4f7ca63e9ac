#!/usr/bin/env bash
# Installs the build into a temporary prefix with `cmake --install` and checks
# the tree: the commands in bin lead to the real programs, qvtool tells the
# project's version, and bin/quilvane started from an unrelated empty folder,
# by a user who cannot write the program's folder, opens in a real X window
# (Xvfb) with the shipped puzzles on its board and writes nothing into the
# tree.
# Usage: check-install.sh BUILD_DIR XCLOSE VERSION SCREENSHOT
set -euo pipefail
build="$1"
xclose="$2"
version="$3"
shot="$4"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fail() { echo "FAIL: $*"; exit 1; }

work="$(mktemp -d)"
trap 'chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"' EXIT
prefix="$work/prefix"
app="$prefix/lib/quilvane"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }

for p in quilvane qvtool; do
  [ -L "$prefix/bin/$p" ] || fail "bin/$p is not a link"
  [ "$(readlink -f "$prefix/bin/$p")" = "$app/$p" ] || fail "bin/$p does not lead to $app/$p"
  [ -x "$app/$p" ] || fail "$app/$p is not executable"
done
for f in english3.txt mean3456.txt puzzles.txt WORDNET-LICENSE.txt all.col quilvane.htm \
         help/board-new.png help/icon-open.png; do
  [ -s "$app/$f" ] || fail "lib/quilvane/$f missing or empty"
done
said="$(cd / && "$prefix/bin/qvtool" --version)"
[ "$said" = "qvtool $version" ] || fail "qvtool --version said '$said', expected 'qvtool $version'"

# The player's side: an empty current folder, a home of their own, and the
# helpers copied where that player can read them.
mkdir -p "$work/elsewhere" "$work/home" "$work/shots"
cp "$here/../app/smoke.sh" "$here/board-shown.sh" "$xclose" "$work/"
xclose_copy="$work/$(basename "$xclose")"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  # root may write anywhere: the game runs as nobody, for whom the root-owned
  # tree is read-only.
  chown -R 65534:65534 "$work/elsewhere" "$work/home" "$work/shots"
  chmod 755 "$work"
  run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod -R a-w "$prefix"
fi
touch "$work/before"
env -u XDG_RUNTIME_DIR HOME="$work/home" \
  QV_GAME="$prefix/bin/quilvane" QV_GAME_DIR="$work/elsewhere" \
  QV_WHILE_OPEN="bash '$work/board-shown.sh' '$work/shots/board.png' '$xclose_copy'" \
  "${run_as[@]}" bash "$work/smoke.sh" "$app" "$xclose_copy" "$work/shots/start.png"
cp "$work/shots/board.png" "$shot"
echo "screenshot: $shot"

changed="$(find "$prefix" -newer "$work/before")"
[ -z "$changed" ] || fail "the game wrote into the installed tree: $changed"
echo "install tree OK"
