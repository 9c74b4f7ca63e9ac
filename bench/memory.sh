#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of `qvtool generate` at the default job count (one per core),
# measured with /usr/bin/time -v: 1,000,000 puzzles of size 17 by default,
# written to a file as they are made. The goal is a peak of at most 64 MB,
# whatever the count.
#
#   bash bench/memory.sh [BUILD_DIR] [SIZE] [COUNT] [DICTIONARY]
#
# DICTIONARY is "real" (the default: the benchmark dictionary of real words
# of bench/LargeDictionary.h, from wamerican-insane, wbritish-insane and
# wcanadian-insane) or "shipped" (english3.txt beside the program).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
size="${2:-17}"
count="${3:-1000000}"
dictionary="${4:-real}"
limit_kb=$((64 * 1024))

for program in "$build/bin/qvtool" "$build/bench/bench_make_large_dictionary"; do
  if [ ! -x "$program" ]; then
    echo "memory.sh: $program is missing; build first (bash tools/build.sh)" >&2
    exit 2
  fi
done
if [ ! -x /usr/bin/time ]; then
  echo "memory.sh: /usr/bin/time is missing (Debian package time)" >&2
  exit 2
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
case "$dictionary" in
  real)
    words="$("$build/bench/bench_make_large_dictionary" "$scratch/dict.txt" "$scratch/meanings.txt")"
    dict="$scratch/dict.txt"; meanings="$scratch/meanings.txt"
    described="benchmark dictionary of $words real words" ;;
  shipped)
    dict="$build/bin/english3.txt"; meanings="$build/bin/mean3456.txt"
    described="shipped english3.txt of $(wc -l <"$dict") words" ;;
  *) echo "memory.sh: DICTIONARY is real or shipped" >&2; exit 2 ;;
esac

/usr/bin/time -v "$build/bin/qvtool" generate --size "$size" --count "$count" --seed 1 \
  --dict "$dict" --meanings "$meanings" --out "$scratch/out.txt" \
  2>"$scratch/time.txt" >/dev/null || { tail -5 "$scratch/time.txt" >&2; exit 1; }

peak_kb="$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$scratch/time.txt")"
seconds="$(sed -n 's/^[[:space:]]*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$scratch/time.txt")"
made="$(wc -l <"$scratch/out.txt")"
echo "qvtool generate --size $size --count $count, $(nproc) cores, $described:" \
     "peak $((peak_kb / 1024)) MB ($peak_kb kB), $made puzzles in $seconds"
if [ "$made" -ne "$count" ]; then
  echo "memory.sh: $made puzzles written, not $count" >&2
  exit 1
fi
if [ "$peak_kb" -gt "$limit_kb" ]; then
  echo "memory.sh: peak above 64 MB" >&2
  exit 1
fi
