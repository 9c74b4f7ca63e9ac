#!/usr/bin/env bash
# Checks the Debian package on a system that has never built Quilvane: a
# fresh minimal Debian chroot of this machine's release. It installs the
# package there with apt-get (which must bring in everything it needs),
# starts `quilvane` as an ordinary user from /tmp against an Xvfb display of
# this machine, checks that the board shows a puzzle and that the player's
# configuration is in their own ~/.config/quilvane, closes the game, purges
# the package and checks that none of its files are left.
# Needs root and the network. Usage: tools/check-clean-install.sh [DEB]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deb="${1:-$(ls -1 "$root"/build/quilvane_*.deb 2>/dev/null | tail -n 1)}"
[ -f "$deb" ] || { echo "no package: run tools/package.sh first"; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap, chroot, mount)"; exit 2; }
xclose="$root/build/tests/qv_xclose"
[ -x "$xclose" ] || { echo "no $xclose: build first"; exit 2; }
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
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  for m in "$chroot/tmp/.X11-unix" "$chroot/proc"; do
    mountpoint -q "$m" && umount "$m"
  done
  rm -rf "$chroot"
  [ -n "$display" ] && rm -f "/tmp/.X$display-lock"
}
trap cleanup EXIT
in_chroot() { chroot "$chroot" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== a minimal $suite system in $chroot"
debootstrap --variant=minbase "$suite" "$chroot" "$mirror" > "$chroot.log" 2>&1 ||
  { tail -n 20 "$chroot.log"; fail "debootstrap"; }
rm -f "$chroot.log"
mount -t proc proc "$chroot/proc"
cp "$deb" "$chroot/tmp/"
name="$(basename "$deb")"

echo "== apt-get install ./$name"
in_chroot apt-get "${apt_opts[@]}" update -qq
in_chroot apt-get "${apt_opts[@]}" install -y -qq "/tmp/$name" > "$chroot/tmp/install.log" 2>&1 ||
  { tail -n 30 "$chroot/tmp/install.log"; fail "apt-get install"; }
in_chroot dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Version}\n' quilvane 'libqt6*' fonts-liberation2 |
  grep '^ii'
[ "$(in_chroot qvtool --version)" = "qvtool $(dpkg-deb -f "$deb" Version)" ] || fail "qvtool --version"

echo "== the game, as an ordinary user, from /tmp"
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 & xpid=$!
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
mkdir -p "$chroot/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$chroot/tmp/.X11-unix"
in_chroot useradd --create-home player
export DISPLAY=":$display"
chroot --userspec=player:player "$chroot" env -i PATH=/usr/bin:/bin HOME=/home/player \
  DISPLAY="$DISPLAY" sh -c 'cd /tmp && exec quilvane' > "$chroot/tmp/game.log" 2>&1 & game=$!
"$xclose" "  Quilvane" wait 30 || { cat "$chroot/tmp/game.log"; fail "no game window"; }
shot="$root/build/clean-install-screenshot.png"
bash "$root/tests/packaging/board-shown.sh" "$shot" "$xclose"
"$xclose" "  Quilvane" close 5
for _ in $(seq 1 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && { kill "$game"; fail "the game did not exit after its close box"; }
wait "$game" || fail "the game exited with $?"
echo "screenshot: $shot"
# The player's configuration in their own folder, nothing new in the game's.
[ -s "$chroot/home/player/.config/quilvane/quilvane.cfg" ] || fail "no configuration in the player's folder"
in_chroot sh -c 'ls /usr/lib/quilvane | grep -E "quilvane\.(cfg|progress)|tempquilvanepuzzle"' &&
  fail "the game wrote into /usr/lib/quilvane"

echo "== apt-get remove quilvane, then purge"
files="$(in_chroot dpkg-query -L quilvane)"
# What the game writes into its folder when root plays it.
in_chroot sh -c 'cd /usr/lib/quilvane && for f in quilvane.cfg quilvane.progress tempquilvanepuzzle.txt; do echo x > $f; done'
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
in_chroot apt-get "${apt_opts[@]}" purge -y -qq quilvane > "$chroot/tmp/purge.log" 2>&1 ||
  { cat "$chroot/tmp/purge.log"; fail "apt-get purge"; }
in_chroot dpkg-query -W quilvane > /dev/null 2>&1 && fail "quilvane still known to dpkg"
left="$(left_of /usr/lib/quilvane/quilvane.cfg /usr/lib/quilvane/quilvane.progress \
                /usr/lib/quilvane/tempquilvanepuzzle.txt)"
for d in /usr/lib/quilvane /usr/share/doc/quilvane; do
  if [ -e "$chroot$d" ]; then left+=" $d"; fi
done
[ -z "$left" ] || fail "left after purge:$left"
echo "clean install, run and removal OK"
