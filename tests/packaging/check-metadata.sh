#!/usr/bin/env bash
# Installs the build into a temporary prefix and validates the desktop
# entry, the AppStream metainfo and the icons there.
# Usage: check-metadata.sh BUILD_DIR
set -euo pipefail
build="$1"
fail() { echo "FAIL: $*"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }

desktop="$prefix/share/applications/quilvane.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "categories"
for key in Exec Icon Comment; do
  grep -q "^$key=." "$desktop" || fail "no $key in the desktop entry"
done
exec_cmd="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
[ -x "$prefix/bin/$exec_cmd" ] || fail "Exec=$exec_cmd is not a command in bin"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
svg="$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
png="$prefix/share/icons/hicolor/256x256/apps/$icon.png"
[ -s "$svg" ] || fail "no scalable icon $svg"
[ -s "$png" ] || fail "no 256 px icon $png"
size="$(identify -format '%m %wx%h' "$png")"
[ "$size" = "PNG 256x256" ] || fail "256 px icon is $size"

metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -s "${metainfo[0]}" ] || fail "expected one metainfo file"
appstreamcli validate --no-net --pedantic "${metainfo[0]}" || fail "appstreamcli validate"
# The tree as a whole: the metainfo's launchable desktop entry and icon.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
grep -q '<launchable type="desktop-id">quilvane.desktop</launchable>' "${metainfo[0]}" ||
  fail "the metainfo does not launch quilvane.desktop"
echo "metadata OK"
