#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pins the English list of the npm package naughty-words ("List of Dirty,
# Naughty, Obscene and Otherwise Bad Words", CC-BY-4.0): its entries of 3 to
# 6 letters a-z go into data/naughty-words-en.txt under a header naming the
# source, version, licence and checksum, and its licence into
# data/NAUGHTY-WORDS-LICENSE.txt, which the build puts beside the program.
#
#   bash tools/pin-naughty-words.sh [VERSION]     (default: the pinned one)
#
# Needs npm and python3. Only the package's files are read: nothing of it is
# run. The build never calls this; review the changes to data/ afterwards
# (and data/word-decisions.txt with them) before committing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
version="${1:-1.2.0}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent "naughty-words@$version" >/dev/null)
tarball="$tmp/naughty-words-$version.tgz"
tar -xzf "$tarball" -C "$tmp" package/en.json package/LICENSE package/package.json
python3 - "$tmp/package" "$version" "$root/data" "$(sha256sum "$tarball" | cut -d' ' -f1)" <<'PY'
import hashlib, json, re, sys
package, version, data, tarball_sum = sys.argv[1:5]
meta = json.load(open(f"{package}/package.json", encoding="utf-8"))
if meta["version"] != version or meta["license"] != "CC-BY-4.0":
    sys.exit(f"unexpected package: version {meta['version']}, licence {meta['license']}")
raw = open(f"{package}/en.json", "rb").read()
entries = json.loads(raw.decode("utf-8"))
words = sorted({e for e in entries if re.fullmatch(r"[a-z]{3,6}", e)})
upstream = "https://github.com/LDNOOBW/List-of-Dirty-Naughty-Obscene-and-Otherwise-Bad-Words"
tarball = f"https://registry.npmjs.org/naughty-words/-/naughty-words-{version}.tgz"
header = f"""# The entries of 3 to 6 letters a-z of the English list of a maintained
# public word list, pinned here as published. The build leaves these words
# and their inflections out of the game's words and clues, unless
# word-decisions.txt keeps one. Made by tools/pin-naughty-words.sh; do not
# edit by hand.
#
# Package: naughty-words
# Version: {version}
# File: en.json ({len(entries)} entries, {len(words)} of them kept here)
# Source: {tarball}
# SHA-256 of the package: {tarball_sum}
# SHA-256 of en.json: {hashlib.sha256(raw).hexdigest()}
# Upstream: {upstream}
# Title: List of Dirty, Naughty, Obscene and Otherwise Bad Words
# Licence: CC-BY-4.0 (Creative Commons Attribution 4.0 International), see
#   NAUGHTY-WORDS-LICENSE.txt
# Changes: only the entries of 3 to 6 letters a-z are kept, sorted.
"""
with open(f"{data}/naughty-words-en.txt", "w", encoding="ascii", newline="\n") as out:
    out.write(header)
    for w in words:
        out.write(w + "\n")
licence = open(f"{package}/LICENSE", encoding="utf-8").read()
notice = f"""Quilvane leaves out of its word list (english3.txt), its clues
(mean3456.txt) and its readymade puzzles (puzzles.txt) the words of the
"List of Dirty, Naughty, Obscene and Otherwise Bad Words", English list
(en.json), as published by its contributors in the npm package
naughty-words {version} under the Creative Commons Attribution 4.0
International licence (CC BY 4.0), reproduced below.

  Package:  {tarball}
  Upstream: {upstream}

Changes: only the entries of 3 to 6 letters a-z are used, and the
project's reviewed decision table keeps some of them. The pinned entries
(naughty-words-en.txt) and the table (word-decisions.txt) are in the
wordlists folder beside the programs.

"""
with open(f"{data}/NAUGHTY-WORDS-LICENSE.txt", "w", encoding="utf-8", newline="\n") as out:
    out.write(notice + licence)
print(f"pinned naughty-words {version}: {len(words)} of {len(entries)} entries")
PY
