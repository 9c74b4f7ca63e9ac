#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of `qvtool generate` at the default job count (one per core)
# with the 100,000-word dictionary of bench/LargeDictionary.h, measured with
# /usr/bin/time -v. The goal is a peak below 80 MB.
#
#   bash bench/memory.sh [BUILD_DIR] [SIZE] [COUNT]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
size="${2:-22}"
count="${3:-2000}"
limit_kb=$((80 * 1024))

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
"$build/bench/bench_make_large_dictionary" "$scratch/dict.txt" "$scratch/meanings.txt" >/dev/null

/usr/bin/time -v "$build/bin/qvtool" generate --size "$size" --count "$count" --seed 1 \
  --dict "$scratch/dict.txt" --meanings "$scratch/meanings.txt" --out "$scratch/out.txt" \
  2>"$scratch/time.txt" >/dev/null || { cat "$scratch/time.txt" >&2; exit 1; }

peak_kb="$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$scratch/time.txt")"
seconds="$(sed -n 's/^[[:space:]]*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$scratch/time.txt")"
made="$(wc -l <"$scratch/out.txt")"
echo "qvtool generate --size $size --count $count, $(nproc) cores, 100,000 words:" \
     "peak $((peak_kb / 1024)) MB ($peak_kb kB), $made puzzles in $seconds"
if [ "$peak_kb" -ge "$limit_kb" ]; then
  echo "memory.sh: peak above 80 MB" >&2
  exit 1
fi
