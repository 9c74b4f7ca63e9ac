#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries Quilvane on a system that has never seen it: a fresh minimal Debian
# chroot of this machine's release (debootstrap --variant=minbase), with
# apt's mirror as this machine's apt has it.
#  1. The README's two commands, as root, in a copy of the repository made
#     there (no build folders): `bash tools/play.sh` (it must install what
#     it needs, build and open the game's window on an Xvfb display of this
#     machine; the window is closed once it shows a puzzle), then
#     `bash tools/test.sh`, whose summary is reported with every skipped
#     test and its reason.
#  2. The Debian package DEB (default: the newest build-deb/quilvane_*.deb
#     that tools/package.sh made): apt-get install (which must bring in
#     everything it needs), two ordinary users playing at once from /tmp,
#     each with their configuration in their own ~/.config/quilvane and
#     nothing written into the installed tree; then apt-get remove, and
#     apt-get purge of it installed again, each of which must leave none of
#     its files.
# Needs root and apt's mirror. Usage: tools/check-clean-install.sh [DEB]
# QV_SKIP_README=1 leaves out part 1.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deb="${1:-$(ls -1t "$root"/build-deb/quilvane_*.deb 2>/dev/null | head -n 1)}"
[ -f "$deb" ] || { echo "no package: run tools/package.sh first"; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap, chroot, mount)"; exit 2; }
xclose="$root/build/tests/qv_xclose"
[ -x "$xclose" ] || { echo "no $xclose: build first (bash tools/test.sh)"; exit 2; }
fail() { echo "FAIL: $*"; exit 1; }

apt_opts=(-o DPkg::Lock::Timeout=600)
if ! command -v debootstrap > /dev/null; then
  apt-get "${apt_opts[@]}" install -y -qq --no-install-recommends debootstrap
fi
suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
# The mirror this machine's apt uses for its release.
mirror="$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' |
          awk -v s="$suite" '$2 == s { print $1; exit }')"
[ -n "$mirror" ] || fail "no apt source for $suite"

chroot="$(mktemp -d /tmp/quilvane-chroot.XXXXXX)"
chmod 755 "$chroot"  # the root folder of the system inside
display=""
xpid=""
mounts=()
wmpid=""
cleanup() {
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  # Whatever still runs inside (a game, a test) goes first.
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$chroot" ] && kill -9 "$pid" 2>/dev/null || true
  done
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    mountpoint -q "${mounts[i]}" && umount -l "${mounts[i]}"
  done
  rm -rf --one-file-system "$chroot"
  [ -n "$display" ] && rm -f "/tmp/.X$display-lock"
}
trap cleanup EXIT
mount_in() { mkdir -p "$chroot$2"; mount "${@:3}" "$1" "$chroot$2"; mounts+=("$chroot$2"); }
in_chroot() { chroot "$chroot" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== a minimal $suite system in $chroot"
debootstrap --variant=minbase "$suite" "$chroot" "$mirror" > "$chroot.log" 2>&1 ||
  { tail -n 20 "$chroot.log"; fail "debootstrap"; }
rm -f "$chroot.log"
mount_in proc /proc -t proc
mount_in sysfs /sys -t sysfs
mount_in /dev /dev --bind
mount_in devpts /dev/pts -t devpts
mount_in tmpfs /dev/shm -t tmpfs
in_chroot apt-get "${apt_opts[@]}" update -qq

echo "== an X display of this machine for the game's windows"
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 & xpid=$!
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
# A window manager, which gives the keyboard to the window played in.
openbox --sm-disable > /dev/null 2>&1 & wmpid=$!
"$xclose" "" wm 20 || fail "no window manager on :$display"
# The display's socket inside, while a game of this display runs there (the
# tests' own displays inside must not meet this machine's sockets).
x_inside() { mount_in /tmp/.X11-unix /tmp/.X11-unix --bind; }
x_outside() { umount "$chroot/tmp/.X11-unix"; unset 'mounts[-1]'; }
shot_dir="$root/build"

if [ "${QV_SKIP_README:-}" != 1 ]; then
  echo "== the README's two commands in a copy of the repository"
  mkdir -p "$chroot/root/quilvane"
  tar -C "$root" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$chroot/root/quilvane" -xf -
  # bash tools/play.sh: set-up, build, and the game's window.
  x_inside
  chroot "$chroot" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive \
    DISPLAY="$DISPLAY" sh -c 'cd /root/quilvane && exec bash tools/play.sh' > "$chroot/root/play.log" 2>&1 & play=$!
  # The set-up and the build take minutes; then the window opens.
  for _ in $(seq 1 3600); do
    "$xclose" "  Quilvane" wait 0 2>/dev/null && break
    kill -0 "$play" 2>/dev/null || { tail -n 40 "$chroot/root/play.log"; fail "tools/play.sh ended without a window"; }
    sleep 1
  done
  "$xclose" "  Quilvane" wait 1 || { tail -n 40 "$chroot/root/play.log"; fail "no game window from tools/play.sh"; }
  bash "$root/tests/packaging/board-shown.sh" "$shot_dir/clean-play-screenshot.png" "$xclose"
  "$xclose" "  Quilvane" close 5
  for _ in $(seq 1 100); do kill -0 "$play" 2>/dev/null || break; sleep 0.1; done
  wait "$play" || fail "tools/play.sh ended with $?"
  grep -E '^Installing missing packages' "$chroot/root/play.log" | cut -c1-300
  echo "tools/play.sh: installed, built and played (screenshot $shot_dir/clean-play-screenshot.png)"
  x_outside

  # bash tools/test.sh, on the display-less terminal a CI run has.
  set +e
  chroot "$chroot" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive \
    sh -c 'cd /root/quilvane && exec bash tools/test.sh' > "$chroot/root/test.log" 2>&1
  status=$?
  set -e
  cp "$chroot/root/test.log" "$shot_dir/clean-test.log"
  echo "tools/test.sh exited with $status; its summary:"
  grep -E 'tests passed|tests failed out of|Total Test time' "$chroot/root/test.log" || true
  sed -n '/The following tests FAILED/,$p' "$chroot/root/test.log"
  # Every skipped test, with the reason it gives (run again to read it).
  skipped="$(sed -n 's/.*Test *#[0-9]*: \([^ ]*\) \.*\*\*\*Skipped.*/\1/p' "$chroot/root/test.log" | paste -sd '|')"
  if [ -n "$skipped" ]; then
    echo "skipped: $(echo "$skipped" | tr '|' '\n' | wc -l) tests, each saying why:"
    chroot "$chroot" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root QT_QPA_PLATFORM=offscreen \
      sh -c "cd /root/quilvane/build && ctest -V -R '^($skipped)\$'" 2>&1 |
      grep -A 1 ': Skipped$' | grep -vE ': Skipped$|^--$' | sed 's/^[0-9]*: //' | sort | uniq -c
  fi
  [ "$status" -eq 0 ] || fail "tools/test.sh on a fresh system (log: $shot_dir/clean-test.log)"
  rm -rf "$chroot/root/quilvane"
fi

echo "== apt-get install ./$(basename "$deb")"
cp "$deb" "$chroot/tmp/"
name="$(basename "$deb")"
in_chroot apt-get "${apt_opts[@]}" install -y -qq "/tmp/$name" > "$chroot/tmp/install.log" 2>&1 ||
  { tail -n 30 "$chroot/tmp/install.log"; fail "apt-get install"; }
in_chroot dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Version}\n' quilvane 'libqt6*' fonts-liberation2 |
  grep '^ii'
[ "$(in_chroot /usr/games/qvtool --version)" = "qvtool $(dpkg-deb -f "$deb" Version)" ] || fail "qvtool --version"
# A command for an ordinary user (root's PATH has no /usr/games on Debian).
in_chroot env PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games sh -c 'command -v quilvane' |
  grep -qx /usr/games/quilvane || fail "quilvane is not a command"
files="$(in_chroot dpkg-query -L quilvane)"
touch "$chroot/tmp/installed"

echo "== two ordinary users playing at once, from /tmp"
x_inside
games=()
for player in anna bert; do
  in_chroot useradd --create-home "$player"
  chroot --userspec="$player:$player" "$chroot" env -i PATH=/usr/bin:/bin:/usr/games HOME="/home/$player" \
    DISPLAY="$DISPLAY" sh -c 'cd /tmp && exec quilvane' > "$chroot/tmp/game-$player.log" 2>&1 & games+=($!)
done
# Both windows open at once.
for _ in $(seq 1 300); do
  [ "$(xdotool search --name '^  Quilvane$' 2>/dev/null | wc -l)" -ge 2 ] && break
  sleep 0.1
done
[ "$(xdotool search --name '^  Quilvane$' | wc -l)" -ge 2 ] || { cat "$chroot"/tmp/game-*.log; fail "not two game windows"; }
bash "$root/tests/packaging/board-shown.sh" "$shot_dir/clean-install-screenshot.png" "$xclose"
# Each player goes on to the next puzzle and saves the options (File >
# Save Options), into their own home; then both windows are closed by their
# close boxes.
players=(anna bert)
for i in 0 1; do
  win="$(xdotool search --pid "${games[i]}" --name '^  Quilvane$' | head -n 1)"
  [ -n "$win" ] || fail "no window of ${players[i]}'s game"
  # Side by side on the screen, the one played in active.
  xdotool windowmove "$win" $((i * 640)) 0
  xdotool windowactivate --sync "$win"
  for _ in $(seq 1 50); do [ "$(xdotool getactivewindow)" = "$win" ] && break; sleep 0.1; done
  # The game takes its keys once it has seen itself made active.
  sleep 1
  bash "$root/tests/packaging/save-options.sh" "$chroot/home/${players[i]}/.config/quilvane/quilvane.cfg" \
    /usr/share/quilvane/puzzles.txt 2 "$xclose" "$win"
done
for pid in "${games[@]}"; do
  "$xclose" "  Quilvane" close 5 || true
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
done
for pid in "${games[@]}"; do
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "a game did not end after its close box"; }
  wait "$pid" || fail "a game ended with $?"
done
x_outside
echo "screenshot: $shot_dir/clean-install-screenshot.png"
for player in "${players[@]}"; do
  echo "$player's files: $(cd "$chroot/home/$player" && find . -type f | sort | tr '\n' ' ')"
done
written="$(find "$chroot/usr" -newer "$chroot/tmp/installed" -type f)"
[ -z "$written" ] || fail "the game wrote under /usr: $written"

echo "== apt-get remove quilvane; install again and apt-get purge quilvane"
left_of() {
  local f left=""
  for f in "$@"; do
    if [ -L "$chroot$f" ] || [ -f "$chroot$f" ]; then left+=" $f"; fi
  done
  echo "$left"
}
in_chroot apt-get "${apt_opts[@]}" remove -y -qq quilvane > "$chroot/tmp/remove.log" 2>&1 ||
  { cat "$chroot/tmp/remove.log"; fail "apt-get remove"; }
# shellcheck disable=SC2086 # one path a word
left="$(left_of $files)"
[ -z "$left" ] || fail "left after remove:$left"
in_chroot dpkg-query -W quilvane > /dev/null 2>&1 &&
  fail "dpkg still knows quilvane after remove (the package has no configuration files)"
# Installed again, then purged straight away.
in_chroot apt-get "${apt_opts[@]}" install -y -qq "/tmp/$name" > "$chroot/tmp/install.log" 2>&1 ||
  { tail -n 30 "$chroot/tmp/install.log"; fail "apt-get install, again"; }
in_chroot apt-get "${apt_opts[@]}" purge -y -qq quilvane > "$chroot/tmp/purge.log" 2>&1 ||
  { cat "$chroot/tmp/purge.log"; fail "apt-get purge"; }
in_chroot dpkg-query -W quilvane > /dev/null 2>&1 && fail "quilvane still known to dpkg"
# shellcheck disable=SC2086 # one path a word
left="$(left_of $files)"
for d in /usr/share/quilvane /usr/share/doc/quilvane; do
  if [ -e "$chroot$d" ]; then left+=" $d"; fi
done
[ -z "$left" ] || fail "left after purge:$left"
echo "clean system: the README's commands, install, two players, removal and purge OK"
