#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the existing build with cpack and checks it:
# its file list in Debian's layout (programs in /usr/games, data in
# /usr/share/quilvane, manual pages, documentation, desktop entry, icons,
# metainfo, MIME type), that it ships none of the files the programs write
# at run time, that its Depends field names the package of every Qt 6
# library the programs load, that the programs are hardened, that the same
# build packed twice with SOURCE_DATE_EPOCH gives the same bytes, and that
# lintian finds neither an error nor a warning in it.
# Exits 77 (skipped) where dpkg-deb is missing; lintian's check is skipped,
# saying so, where lintian cannot be installed.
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
# gzip instead of the package's xz: the same contents, made faster. File
# times from SOURCE_DATE_EPOCH, as tools/package.sh packs.
epoch="$(cat "$build/debian/source-date-epoch")"
# The package names whoever packs it as its maintainer: the one running
# the tests when DEBFULLNAME and DEBEMAIL name them, else this check under
# an address of the reserved .invalid domain (RFC 2606), which can never
# be a real one: the package made here is never published.
export DEBFULLNAME="${DEBFULLNAME:-Quilvane package check}"
export DEBEMAIL="${DEBEMAIL:-package-check@quilvane.invalid}"
maintainer="$DEBFULLNAME <$DEBEMAIL>"
pack() {
  SOURCE_DATE_EPOCH="$epoch" cpack --config "$build/CPackConfig.cmake" -G DEB -B "$1" \
    -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip > "$1.log" 2>&1 || { cat "$1.log"; fail "cpack"; }
}
# Without anyone named there is no package.
if env -u DEBFULLNAME -u DEBEMAIL -u NAME -u EMAIL cpack --config "$build/CPackConfig.cmake" -G DEB \
     -B "$work/nobody" > "$work/nobody.log" 2>&1; then
  grep -q 'QV_DEB_MAINTAINER:STRING=.' "$build/CMakeCache.txt" || fail "a package with no maintainer named"
else
  grep -q "Name the package's maintainer" "$work/nobody.log" || { cat "$work/nobody.log"; fail "cpack"; }
  echo "no maintainer named: cpack refuses, saying so"
fi
pack "$work/one"
arch="$(dpkg --print-architecture)"
deb="$work/one/quilvane_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$work/one"; fail "no $deb"; }
echo "built $(basename "$deb")"

# Entries as "MODE PATH" or "MODE PATH -> TARGET".
dpkg-deb -c "$deb" | awk '{ $2 = $3 = $4 = $5 = ""; print }' | tr -s ' ' > "$work/list"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print }' > "$work/not-root"
[ ! -s "$work/not-root" ] || { cat "$work/not-root"; fail "entries not owned by root"; }
expect() { grep -qxF -- "$1" "$work/list" || { cat "$work/list"; fail "no entry '$1'"; }; }

for p in quilvane qvtool; do
  expect "-rwxr-xr-x ./usr/games/$p"
  expect "-rw-r--r-- ./usr/share/man/man6/$p.6.gz"
done
data=./usr/share/quilvane
# The word data, the readymade puzzles, the colour schemes, the help page
# and its pictures.
files=(english3.txt mean3456.txt puzzles.txt WORDNET-LICENSE.txt all.col quilvane.htm
       help/board-new.png help/board-solved.png help/icon-open.png help/icon-undo.png)
# And whatever else the build put into the program's folder, but the
# programs and the files they write there when run from it.
while IFS= read -r f; do
  case "$f" in
    quilvane|qvtool|*.cfg|quilvane.progress|*.tmp-??????) ;;
    tempquilvanepuzzle.txt|puz-18sepsize17D.txt|*-noduprandom.txt) ;;
    *) files+=("$f") ;;
  esac
done < <(cd "$build/bin" && find . -type f -printf '%P\n')
for f in "${files[@]}"; do expect "-rw-r--r-- $data/$f"; done
expect "drwxr-xr-x $data/help/"
expect "-rw-r--r-- ./usr/share/applications/org.quilvane.quilvane.desktop"
expect "-rw-r--r-- ./usr/share/metainfo/org.quilvane.quilvane.metainfo.xml"
expect "-rw-r--r-- ./usr/share/mime/packages/quilvane.xml"
expect "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/quilvane.svg"
for size in 16 32 48 64 128 256; do
  expect "-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/quilvane.png"
done
expect "-rw-r--r-- ./usr/share/doc/quilvane/copyright"
expect "-rw-r--r-- ./usr/share/doc/quilvane/changelog.gz"
if grep -E '\.cfg$|quilvane\.progress|\.tmp-|tempquilvanepuzzle|puz-18sepsize17D|noduprandom' "$work/list"; then
  fail "the package holds files the programs write at run time"
fi
if grep -E '\./usr/(bin|lib/quilvane)' "$work/list"; then fail "files outside Debian's layout"; fi
# Nothing of root's to clear on purge: no maintainer scripts.
if dpkg-deb --ctrl-tarfile "$deb" | tar -tf - | grep -E 'postrm|prerm|postinst|preinst'; then
  fail "the package has maintainer scripts"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quilvane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
echo "Maintainer: $(field Maintainer)"
[ "$(field Maintainer)" = "$maintainer" ] || fail "the maintainer is not the packer: $(field Maintainer)"
[ -z "$(field Homepage)" ] || fail "a Homepage the project does not have: $(field Homepage)"
depends="$(field Depends)"
echo "Depends: $depends"
has_dep() { echo ", $depends" | grep -qE ", $1( \(|,|$)"; }
# The package of every Qt 6 library the packaged programs load, and always
# the four a widgets program that prints needs.
dpkg-deb -x "$deb" "$work/root"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
qt_packages=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6)
for p in quilvane qvtool; do
  for so in $(readelf -d "$work/root/usr/games/$p" | sed -n 's/.*Shared library: \[\(libQt6[^]]*\)\].*/\1/p'); do
    owner="$(dpkg -S "/usr/lib/$multiarch/$so" | head -n 1 | cut -d: -f1)"
    qt_packages+=("$owner")
  done
done
for pkg in $(printf '%s\n' "${qt_packages[@]}" | sort -u); do
  has_dep "$pkg" || fail "Depends does not name $pkg"
done
if echo "$depends" | grep -q -- '-dev'; then fail "Depends names a development package"; fi

# The changelog names this version; the copyright file is machine-readable
# and covers the project and the word data.
zcat "$work/root/usr/share/doc/quilvane/changelog.gz" > "$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] || fail "changelog version"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Maintainer)" = "$maintainer" ] || fail "changelog signed by another"
copyright="$work/root/usr/share/doc/quilvane/copyright"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright file not machine-readable"
for licence in GPL-3.0-or-later SCOWL WordNet-3.0 CC-BY-4.0; do
  grep -q "^License: $licence\$" "$copyright" || fail "no licence paragraph $licence"
done
# Notices and documents in UTF-8.
for f in "$copyright" "$work/changelog" "$work/root/usr/share/quilvane/WORDNET-LICENSE.txt" \
         "$work/root/usr/share/quilvane/NAUGHTY-WORDS-LICENSE.txt" \
         "$work/root/usr/share/quilvane/quilvane.htm"; do
  iconv -f UTF-8 -t UTF-8 "$f" > /dev/null || fail "$f is not UTF-8"
done

# Hardened programs (Debian's build flags): read-only relocations bound at
# start, position-independent, fortified calls.
# (Each listing is read whole: grep -q would stop readelf half-way.) A
# sanitizer build keeps flags of its own.
if grep -qE '^QV_(SANITIZE|FUZZ):BOOL=ON' "$build/CMakeCache.txt"; then
  echo "SKIPPED the hardening check: a sanitizer build does not use Debian's build flags"
else
  for p in quilvane qvtool; do
    elf="$work/root/usr/games/$p"
    readelf -lW "$elf" > "$work/elf"; grep -q GNU_RELRO "$work/elf" || fail "$p: no RELRO"
    readelf -dW "$elf" > "$work/elf"; grep -qE 'BIND_NOW|FLAGS.*NOW' "$work/elf" || fail "$p: not bound now"
    readelf -hW "$elf" > "$work/elf"; grep -q 'DYN (Position-Independent' "$work/elf" ||
      fail "$p: not position-independent"
    readelf -sW --dyn-syms "$elf" > "$work/elf"; grep -qE '__[a-z]+_chk@' "$work/elf" || fail "$p: no fortified calls"
  done
  echo "hardened: RELRO, bound now, position-independent, fortified calls"
fi

# The same build packed again, later: the same bytes.
sleep 1
pack "$work/two"
cmp "$deb" "$work/two/$(basename "$deb")" || fail "packed twice, the packages differ"
echo "reproducible: $(sha256sum < "$deb" | cut -c1-16)"

if ! command -v lintian > /dev/null; then
  echo "SKIPPED lintian: lintian is not installed (tools/setup-deps.sh installs it)"
else
  # No pedantic tag is left. Lintian's informational tags that stay, each
  # for a reason:
  #   arch-dep-package-has-big-usr-share  the word data and puzzles (8 MB)
  #       are architecture-independent; one package keeps installing and
  #       testing simple (a distribution may split off quilvane-data)
  #   binary-has-unneeded-section .comment  CPack strips with strip(1),
  #       which keeps the compiler's note; dh_strip would drop it
  #   package-contains-documentation-outside-usr-share-doc  the data files
  #       are text files (.txt, .htm) the game reads, not documentation
  lintian --no-tag-display-limit --display-level '>=warning' "$deb" > "$work/lintian" 2>&1 || true
  cat "$work/lintian"
  if grep -E '^[EW]: ' "$work/lintian"; then fail "lintian found errors or warnings"; fi
  lintian --pedantic --display-info "$deb" 2>&1 | sed 's/^/  lintian: /' || true
fi
echo "package OK"
