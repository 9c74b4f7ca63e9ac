#!/usr/bin/env bash
# Installs the build into a temporary prefix with `cmake --install` and checks
# the tree: the commands in bin lead to the real programs, qvtool tells the
# project's version, and bin/quilvane started from an unrelated empty folder,
# by a user who cannot write the program's folder, opens in a real X window
# (Xvfb) with the shipped puzzles on its board, keeps its configuration in
# that user's own ~/.config/quilvane (Save Options, then Exit, each saving
# without a message) and writes nothing into the tree.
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
for f in english3.txt mean3456.txt puzzles.txt WORDNET-LICENSE.txt NAUGHTY-WORDS-LICENSE.txt \
         wordlists/offensive-words.txt wordlists/naughty-words-en.txt wordlists/word-decisions.txt \
         all.col quilvane.htm help/board-new.png help/icon-open.png; do
  [ -s "$app/$f" ] || fail "lib/quilvane/$f missing or empty"
done
said="$(cd / && "$prefix/bin/qvtool" --version)"
[ "$said" = "qvtool $version" ] || fail "qvtool --version said '$said', expected 'qvtool $version'"
# The installed qvtool derives the word data with the lists installed beside it.
(cd / && "$prefix/bin/qvtool" build-data --out "$work/data" --count-per-size 0) > "$work/build-data.log" 2>&1 ||
  { cat "$work/build-data.log"; fail "the installed qvtool build-data failed"; }
grep -q ", naughty-words 1.2.0 " "$work/build-data.log" || { cat "$work/build-data.log"; fail "build-data named no public list"; }
[ -s "$work/data/english3.txt" ] || fail "the installed qvtool build-data wrote no english3.txt"

# The player's side: an empty current folder, a home of their own, and the
# helpers copied where that player can read them.
mkdir -p "$work/elsewhere" "$work/home" "$work/shots"
cp "$here/../app/smoke.sh" "$here/../app/game-window.sh" "$here/board-shown.sh" "$here/save-options.sh" "$here/config-names.sh" \
   "$xclose" "$work/"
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
# The shipped puzzles open at puzzle 1; the player goes on to puzzle 2 and
# saves the options, then to puzzle 3 and leaves by Exit.
cfg="$work/home/.config/quilvane/quilvane.cfg"
while_open="bash '$work/board-shown.sh' '$work/shots/board.png' '$xclose_copy'"
while_open+=" && bash '$work/save-options.sh' '$cfg' '$app/puzzles.txt' 2 '$xclose_copy'"
while_open+=" && xdotool key Next && sleep 0.5"
env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/home" \
  QV_GAME="$prefix/bin/quilvane" QV_GAME_DIR="$work/elsewhere" QV_WHILE_OPEN="$while_open" \
  QV_LEAVE=exit "${run_as[@]}" bash "$work/smoke.sh" "$app" "$xclose_copy" "$work/shots/start.png"
cp "$work/shots/board.png" "$shot"
echo "screenshot: $shot"
bash "$here/config-names.sh" "$cfg" "$app/puzzles.txt" 3
echo "the player's files:"
(cd "$work/home" && find . -type f | sort)

changed="$(find "$prefix" -newer "$work/before")"
[ -z "$changed" ] || fail "the game wrote into the installed tree: $changed"
echo "install tree OK"
