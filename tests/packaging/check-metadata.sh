#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and validates the desktop
# entry, the AppStream metainfo, the icons and the puzzle files' MIME type
# there, each with the desktop's own tools: desktop-file-validate,
# appstreamcli validate --pedantic, update-mime-database with xdg-mime
# (which file the type is given to, and which program opens it).
# A tool that cannot be installed here is skipped, saying so.
# Usage: check-metadata.sh BUILD_DIR
set -euo pipefail
build="$1"
fail() { echo "FAIL: $*"; exit 1; }
skip() { echo "SKIPPED $1: $2 is not installed (tools/setup-deps.sh installs it)"; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }
id=org.quilvane.quilvane

# The desktop entry, named by the AppStream id.
desktop="$prefix/share/applications/$id.desktop"
[ -s "$desktop" ] || fail "no desktop entry $desktop"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  echo "desktop-file-validate $id.desktop: no complaint"
else
  skip desktop-file-validate desktop-file-validate
fi
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "categories"
grep -qx 'Exec=quilvane %f' "$desktop" || fail "the entry does not pass the file: $(grep ^Exec= "$desktop")"
grep -qx 'MimeType=application/x-quilvane-puzzles;' "$desktop" || fail "no MimeType"
for key in Icon Comment; do
  grep -q "^$key=." "$desktop" || fail "no $key in the desktop entry"
done
[ -x "$prefix/games/quilvane" ] || fail "Exec=quilvane is not a program in games"

# The icons: every size a desktop asks for, and the scalable one.
icon="$(sed -n 's/^Icon=//p' "$desktop")"
[ -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -s "$png" ] || fail "no $size px icon $png"
  said="$(identify -format '%m %wx%h' "$png")"
  [ "$said" = "PNG ${size}x${size}" ] || fail "$size px icon is $said"
done

# The metainfo: the project's licence, no home page (there is none), an
# OARS content rating, launched by the desktop entry above.
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -s "$metainfo" ] || fail "no metainfo $metainfo"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "no project_license"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no OARS content rating"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
if grep -q 'type="homepage"' "$metainfo"; then fail "a home page the project does not have"; fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate --pedantic"
  # The tree as a whole: the metainfo's launchable desktop entry and icon.
  appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
else
  skip "appstreamcli validate" appstream
fi
# The build's screenshot of the real window, for the metainfo.
shot="$build/desktop/screenshot.png"
if [ -s "$shot" ]; then
  echo "screenshot $(identify -format '%wx%h, %k colours' "$shot")"
  [ "$(convert "$shot" -format %k info:)" -gt 100 ] || fail "the screenshot shows no board"
fi

# The MIME type: a puzzle file is one, under its own name or a common .txt
# name, and the game is the program that opens it.
if command -v update-mime-database > /dev/null && command -v xdg-mime > /dev/null; then
  # What a file manager of the desktop (GIO's, through xdg-mime) sees once
  # the package's triggers have run.
  export XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$work/data-home"
  export XDG_CONFIG_HOME="$work/config-home" XDG_CURRENT_DESKTOP=GNOME
  update-mime-database "$prefix/share/mime"
  update-desktop-database "$prefix/share/applications"
  mkdir -p "$work/files"
  for size in 7 10 17 22; do
    grep -m 1 "^$size;" "$build/bin/puzzles.txt" > "$work/files/size$size.txt"
  done
  cp "$work/files/size22.txt" "$work/files/puzzles-noduprandom.txt"
  printf 'Dear diary,\n' > "$work/files/notes.txt"
  for f in size7.txt size10.txt size17.txt size22.txt puzzles-noduprandom.txt notes.txt; do
    type="$(xdg-mime query filetype "$work/files/$f")"
    echo "xdg-mime: $f is $type"
    case "$f" in
      notes.txt) [ "$type" = text/plain ] || fail "a plain text file taken for $type" ;;
      *) [ "$type" = application/x-quilvane-puzzles ] || fail "$f is $type" ;;
    esac
  done
  opener="$(xdg-mime query default application/x-quilvane-puzzles)"
  echo "xdg-mime: puzzle files open with $opener"
  [ "$opener" = "$id.desktop" ] || fail "puzzle files open with '$opener'"
else
  skip "the MIME type check" "shared-mime-info or xdg-utils"
fi
echo "metadata OK"
