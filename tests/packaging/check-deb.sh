#!/usr/bin/env bash
# Builds the Debian package from the existing build with cpack and checks it:
# its file list (programs, data files, commands, desktop entry, icons,
# metainfo), that it ships none of the files the programs write at run time,
# and that its Depends field names the package of every Qt 6 library the
# programs load. Exits 77 (skipped) where dpkg-deb is missing.
# Usage: check-deb.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
version="$2"
fail() { echo "FAIL: $*"; exit 1; }
if ! command -v dpkg-deb > /dev/null; then
  echo "dpkg-deb not found: package not built"
  exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# gzip instead of the package's xz: the same contents, made faster.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" \
  -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
arch="$(dpkg --print-architecture)"
deb="$work/quilvane_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$work"; fail "no $deb"; }
echo "built $(basename "$deb")"

# Entries as "MODE PATH" or "MODE PATH -> TARGET".
dpkg-deb -c "$deb" | awk '{ $2 = $3 = $4 = $5 = ""; print }' | tr -s ' ' > "$work/list"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print }' > "$work/not-root"
[ ! -s "$work/not-root" ] || { cat "$work/not-root"; fail "entries not owned by root"; }
expect() { grep -qxF -- "$1" "$work/list" || { cat "$work/list"; fail "no entry '$1'"; }; }

lib=./usr/lib/quilvane
for p in quilvane qvtool; do
  expect "-rwxr-xr-x $lib/$p"
  expect "lrwxrwxrwx ./usr/bin/$p -> ../lib/quilvane/$p"
done
# The word data, the readymade puzzles, the colour schemes, the help page
# and its pictures.
data=(english3.txt mean3456.txt puzzles.txt WORDNET-LICENSE.txt all.col quilvane.htm
      help/board-new.png help/board-solved.png help/icon-open.png help/icon-undo.png)
# And whatever else the build put into the program's folder, but the
# programs and the files they write there when run from it.
while IFS= read -r f; do
  case "$f" in
    quilvane|qvtool|*.cfg|quilvane.progress|*.tmp-??????) ;;
    tempquilvanepuzzle.txt|puz-18sepsize17D.txt|*-noduprandom.txt) ;;
    *) data+=("$f") ;;
  esac
done < <(cd "$build/bin" && find . -type f -printf '%P\n')
for f in "${data[@]}"; do expect "-rw-r--r-- $lib/$f"; done
expect "-rw-r--r-- ./usr/share/applications/quilvane.desktop"
expect "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/quilvane.svg"
expect "-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/quilvane.png"
expect "-rw-r--r-- ./usr/share/metainfo/org.quilvane.quilvane.metainfo.xml"
expect "-rw-r--r-- ./usr/share/doc/quilvane/copyright"
expect "drwxr-xr-x $lib/help/"
if grep -E '\.cfg$|quilvane\.progress|\.tmp-|tempquilvanepuzzle|puz-18sepsize17D|noduprandom' "$work/list"; then
  fail "the package holds files the programs write at run time"
fi

# The maintainer script that clears what root's games leave in the folder.
dpkg-deb --ctrl-tarfile "$deb" | tar -tvf - | grep -qE '^-rwxr-xr-x .* \./postrm$' ||
  fail "no executable postrm"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quilvane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
depends="$(field Depends)"
echo "Depends: $depends"
has_dep() { echo ", $depends" | grep -qE ", $1( \(|,|$)"; }
# The package of every Qt 6 library the packaged programs load, and always
# the four a widgets program that prints needs.
dpkg-deb -x "$deb" "$work/root"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
qt_packages=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6)
for p in quilvane qvtool; do
  for so in $(readelf -d "$work/root/usr/lib/quilvane/$p" | sed -n 's/.*Shared library: \[\(libQt6[^]]*\)\].*/\1/p'); do
    owner="$(dpkg -S "/usr/lib/$multiarch/$so" | head -n 1 | cut -d: -f1)"
    qt_packages+=("$owner")
  done
done
for pkg in $(printf '%s\n' "${qt_packages[@]}" | sort -u); do
  has_dep "$pkg" || fail "Depends does not name $pkg"
done
if echo "$depends" | grep -q -- '-dev'; then fail "Depends names a development package"; fi
echo "package OK"
