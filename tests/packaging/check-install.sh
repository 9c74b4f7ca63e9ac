#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix with `cmake --install` and checks
# the tree in Debian's layout: the programs in games, their data in
# share/quilvane, the manual pages (man --warnings finds nothing to say);
# qvtool and quilvane tell the project's version. games/quilvane started
# from an unrelated empty folder opens in a real X window (Xvfb) with the
# shipped puzzles on its board and keeps its configuration in that user's
# own ~/.config/quilvane (Save Options, then Exit, each saving without a
# message): first as an ordinary user who cannot write the tree, then as
# root, who could. Neither writes anything into the tree or the folder the
# game started in.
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
app="$prefix/share/quilvane"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }

for p in quilvane qvtool; do
  [ -x "$prefix/games/$p" ] && [ ! -L "$prefix/games/$p" ] || fail "games/$p is not a program"
  said="$(cd / && "$prefix/games/$p" --version)"
  [ "$said" = "$p $version" ] || fail "$p --version said '$said', expected '$p $version'"
done
[ ! -e "$prefix/bin" ] && [ ! -e "$prefix/lib" ] || fail "files outside Debian's layout: $(ls "$prefix")"
for f in english3.txt mean3456.txt puzzles.txt WORDNET-LICENSE.txt NAUGHTY-WORDS-LICENSE.txt \
         wordlists/offensive-words.txt wordlists/naughty-words-en.txt wordlists/word-decisions.txt \
         all.col quilvane.htm help/board-new.png help/icon-open.png; do
  [ -s "$app/$f" ] || fail "share/quilvane/$f missing or empty"
done
# The manual pages as man reads them: no warning from the formatter.
if ! command -v man > /dev/null; then
  echo "SKIPPED man --warnings: man is not installed (tools/setup-deps.sh installs man-db)"
else
  for page in quilvane qvtool; do
    file="$prefix/share/man/man6/$page.6.gz"
    [ -s "$file" ] || fail "no manual page $file"
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 > "$work/$page.txt")"
    [ -z "$warnings" ] || { echo "$warnings"; fail "man --warnings on $page.6"; }
    grep -q "EXIT STATUS" "$work/$page.txt" || fail "$page.6 tells no exit status"
    echo "man $page: $(wc -l < "$work/$page.txt") lines, no warnings"
  done
  # Every command and option the help names is in the manual page.
  "$prefix/games/qvtool" --help | sed -n '/^Commands:/,/^$/ s/^  \([a-z-]\+\) .*/\1/p' > "$work/commands"
  [ -s "$work/commands" ] || fail "no commands in qvtool --help"
  while read -r command; do
    grep -q "^   $command\b" "$work/qvtool.txt" || fail "qvtool.6 has no section for $command"
    for option in $("$prefix/games/qvtool" "$command" --help | grep -o -- '--[a-z-]*' | sort -u); do
      grep -q -- "$option" "$work/qvtool.txt" || fail "qvtool.6 does not name $command $option"
    done
  done < "$work/commands"
  echo "qvtool.6 names every command and option: $(tr '\n' ' ' < "$work/commands")"
fi
# The installed qvtool derives the word data with the lists installed beside it.
(cd / && "$prefix/games/qvtool" build-data --out "$work/data" --count-per-size 0) > "$work/build-data.log" 2>&1 ||
  { cat "$work/build-data.log"; fail "the installed qvtool build-data failed"; }
grep -q ", naughty-words 1.2.0 " "$work/build-data.log" || { cat "$work/build-data.log"; fail "build-data named no public list"; }
[ -s "$work/data/english3.txt" ] || fail "the installed qvtool build-data wrote no english3.txt"

# The player's side: an empty current folder, a home of their own, and the
# helpers copied where that player can read them.
mkdir -p "$work/elsewhere" "$work/home" "$work/shots"
cp "$here/../app/smoke.sh" "$here/../app/game-window.sh" "$here/board-shown.sh" "$here/save-options.sh" "$here/config-names.sh" \
   "$xclose" "$work/"
xclose_copy="$work/$(basename "$xclose")"
chmod 755 "$work"
touch "$work/before"

# One player's game: started from the empty folder FROM with the home HOME,
# as the command RUN_AS..., it opens the shipped puzzles at puzzle 1; the
# player goes on to puzzle 2 and saves the options, then to puzzle 3 and
# leaves by Exit.
play() {
  local who="$1" home="$2" from="$3"
  shift 3
  local cfg="$home/.config/quilvane/quilvane.cfg"
  local while_open="bash '$work/board-shown.sh' '$work/shots/$who.png' '$xclose_copy'"
  while_open+=" && bash '$work/save-options.sh' '$cfg' '$app/puzzles.txt' 2 '$xclose_copy'"
  while_open+=" && xdotool key Next && sleep 0.5"
  echo "== the installed game, as $who"
  env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" \
    QV_GAME="$prefix/games/quilvane" QV_GAME_DIR="$from" QV_WHILE_OPEN="$while_open" \
    QV_LEAVE=exit "$@" bash "$work/smoke.sh" "$app" "$xclose_copy" "$work/shots/$who-start.png"
  bash "$here/config-names.sh" "$cfg" "$app/puzzles.txt" 3
  echo "the files of $who:"
  (cd "$home" && find . -type f | sort)
  [ -z "$(ls -A "$from")" ] || fail "the game wrote into the folder it started in: $(ls -A "$from")"
}

if [ "$(id -u)" -eq 0 ]; then
  # An ordinary user (nobody), for whom the root-owned tree is read-only,
  # then root, who could write it.
  mkdir -p "$work/root-home" "$work/root-from"
  chown -R 65534:65534 "$work/elsewhere" "$work/home" "$work/shots"
  play nobody "$work/home" "$work/elsewhere" setpriv --reuid=65534 --regid=65534 --clear-groups
  play root "$work/root-home" "$work/root-from"
else
  echo "SKIPPED the game as root: this test runs as $(id -un)"
  chmod -R a-w "$prefix"
  play "$(id -un)" "$work/home" "$work/elsewhere"
fi
cp "$work/shots/$( [ "$(id -u)" -eq 0 ] && echo nobody || id -un).png" "$shot"
echo "screenshot: $shot"

changed="$(find "$prefix" -newer "$work/before")"
[ -z "$changed" ] || fail "the game wrote into the installed tree: $changed"
echo "install tree OK: nothing written under the prefix"
