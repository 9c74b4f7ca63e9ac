#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole suite a second time with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (without the benchmarks) and
# runs it. Every process the tests start reports into build-asan/reports/;
# any report there fails the run, even one from a program whose test did
# not notice it. Leaks in Qt's and the system's own libraries are
# suppressed by tests/sanitizer/lsan.supp, nothing else.
#
#   bash tools/sanitize.sh [--build-only]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-asan"
reports="$build/reports"

bash "$root/tools/setup-deps.sh"
cmake -S "$root" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQV_SANITIZE=ON -DQV_BENCH=OFF >/dev/null
rm -rf "$reports"
mkdir -p "$reports"
# The data step runs the sanitized qvtool: its reports count too.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:log_path=$reports/asan"
# Undefined behaviour is reported and the program goes on (a report that
# ends the program would not reach the report file); the report fails the run.
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
cmake --build "$build" -j"$(nproc)"
status=0
if [ "${1:-}" != "--build-only" ]; then
  (cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure --timeout 900) || status=$?
fi
if [ -n "$(ls -A "$reports")" ]; then
  echo "sanitize.sh: sanitizer reports:" >&2
  for f in "$reports"/*; do
    echo "---- $f" >&2
    head -n 60 "$f" >&2
  done
  status=1
fi
exit "$status"
