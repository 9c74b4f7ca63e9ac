#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's licence: LICENSE holds the GNU GPL version 3, and every
# source, build and script file names its licence in an SPDX identifier
# within its first three lines.
# Usage: check-licence.sh SOURCE_DIR
set -euo pipefail
src="$1"
fail() { echo "FAIL: $*"; exit 1; }
grep -q 'GNU GENERAL PUBLIC LICENSE' "$src/LICENSE" && grep -q 'Version 3, 29 June 2007' "$src/LICENSE" ||
  fail "LICENSE is not the GNU GPL version 3"
missing=()
count=0
while IFS= read -r -d '' f; do
  count=$((count + 1))
  head -n 3 "$f" | grep -q 'SPDX-License-Identifier: ' || missing+=("${f#"$src"/}")
done < <(find "$src/src" "$src/tests" "$src/tools" "$src/bench" "$src/cmake" "$src/data" "$src/.ci" \
           "$src/CMakeLists.txt" -path "$src/tests/fuzz/corpus" -prune -o -type f \
           \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' -o -name CMakeLists.txt -o -name '*.cmake' \
              -o -name '*.cmake.in' -o -name '*.sh' -o -name run -o -name '*.desktop' -o -name '*.6' \) -print0)
[ ${#missing[@]} -eq 0 ] || { printf '  %s\n' "${missing[@]}"; fail "${#missing[@]} files without an SPDX identifier"; }
echo "licence OK: GPL-3.0-or-later in LICENSE, an SPDX identifier in each of $count files"
