#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, then runs each one for
# SECONDS (default 60) on its seed corpus tests/fuzz/corpus/<name>/.
# New inputs and anything that fails go to build-fuzz/runs/<name>/, so the
# committed corpus stays as it is. Ends with status 1 when any target
# reported a fault.
#
#   bash tools/fuzz.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="$root/build-fuzz"
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8

bash "$root/tools/setup-deps.sh"
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ not found (Debian packages clang and libclang-rt-14-dev)" >&2
  exit 2
fi
cmake -S "$root" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DQV_FUZZ=ON -DQV_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target qv_fuzz

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=()
for target in "$build"/fuzz/fuzz_*; do
  name="$(basename "$target")"
  name="${name#fuzz_}"
  corpus="$root/tests/fuzz/corpus/$name"
  runs="$build/runs/$name"
  mkdir -p "$runs/new"
  echo "== $name: ${seconds} s"
  if ! "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -artifact_prefix="$runs/" -print_final_stats=1 "$runs/new" "$corpus" \
      >"$runs/log.txt" 2>&1; then
    failed+=("$name")
    tail -n 40 "$runs/log.txt"
    echo "== $name FAILED: inputs and log in $runs"
  else
    grep -E "^stat::number_of_executed_units|^Done" "$runs/log.txt" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: faults found by: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz.sh: no faults found"
