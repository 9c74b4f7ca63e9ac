#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test suite, and the sanitizer suite, ROUNDS times (default 5)
# beside one busy loop per core, and reports every test that ever failed and
# in which rounds. It finds the tests that depend on the machine's speed: a
# test that waits for one pass of the event loop, or for a fixed time,
# fails here sooner or later. CI does not run it.
#
#   bash tools/stress-tests.sh [ROUNDS] [--no-sanitize]
#
# Exit status 0 when no test failed in any round, 1 otherwise.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-5}"
sanitize=1
[ "${2:-}" = "--no-sanitize" ] && sanitize=0
case "$rounds" in '' | *[!0-9]*) echo "usage: stress-tests.sh [ROUNDS] [--no-sanitize]" >&2; exit 2 ;; esac

logs="$(mktemp -d)"
busy=()
stop_busy() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  busy=()
}
trap 'stop_busy; rm -rf "$logs"' EXIT

# The builds first, on a quiet machine.
bash "$root/tools/build.sh"
[ "$sanitize" -eq 1 ] && bash "$root/tools/sanitize.sh" --build-only

cores="$(nproc)"
for _ in $(seq 1 "$cores"); do
  (while :; do :; done) &
  busy+=("$!")
done
echo "stress-tests.sh: $rounds round(s), $cores busy loop(s) beside the tests"

# Runs one suite in build folder $1 with the command $2..., and adds the
# names of its failed tests, one a line, to $logs/failed-<suite>-<round>.
run_suite() {
  local suite="$1" round="$2" build="$3"
  shift 3
  local failed="$build/Testing/Temporary/LastTestsFailed.log"
  rm -f "$failed"
  local start=$SECONDS status=0
  "$@" >"$logs/$suite-$round.log" 2>&1 || status=$?
  local list="$logs/failed-$suite-$round"
  : >"$list"
  [ -f "$failed" ] && cut -d: -f2- "$failed" >"$list"
  if [ "$status" -ne 0 ] && [ ! -s "$list" ]; then
    # Failed with every test passed: a sanitizer report, or the build.
    echo "(the run itself: exit $status, see its last lines below)" >"$list"
    tail -n 20 "$logs/$suite-$round.log" | sed 's/^/    /' >>"$list"
  fi
  printf '  round %s, %-9s %4d s, %s\n' "$round" "$suite:" $((SECONDS - start)) \
    "$([ -s "$list" ] && echo "FAILED: $(head -n 1 "$list")$( [ "$(wc -l <"$list")" -gt 1 ] && echo " and more")" || echo "all passed")"
}

for round in $(seq 1 "$rounds"); do
  run_suite tests "$round" "$root/build" \
    bash -c "cd '$root/build' && QT_QPA_PLATFORM=offscreen ctest -j$cores --output-on-failure --timeout 600"
  if [ "$sanitize" -eq 1 ]; then
    run_suite sanitizer "$round" "$root/build-asan" bash "$root/tools/sanitize.sh"
  fi
done
stop_busy

echo
echo "stress-tests.sh: tests that failed in any round"
found=0
for suite in tests sanitizer; do
  ls "$logs"/failed-"$suite"-* >/dev/null 2>&1 || continue
  # name -> the rounds it failed in
  for list in "$logs"/failed-"$suite"-*; do
    round="${list##*-}"
    while IFS= read -r name; do
      [ -n "$name" ] && printf '%s\t%s\n' "$name" "$round"
    done <"$list"
  done | sort | awk -F'\t' -v suite="$suite" -v rounds="$rounds" '
    { r[$1] = (r[$1] == "" ? $2 : r[$1] "," $2); n[$1]++ }
    END { for (t in r) printf "  %-9s %s: failed in %d of %s round(s) (%s)\n", suite, t, n[t], rounds, r[t] }' |
    tee -a "$logs/summary"
done
[ -s "$logs/summary" ] && found=1
if [ "$found" -eq 0 ]; then
  echo "  none"
fi
exit "$found"
