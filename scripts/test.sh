#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer, then short fuzzing runs of the file readers. Fails on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
total=0
for kind in normal asan; do
  echo "=== build: $kind ==="
  bash scripts/build.sh "$kind"
  echo "=== tests: $kind ==="
  (cd "build/$kind" && ctest --output-on-failure -j "$(nproc)") | tee "build/$kind/ctest.log"
  count=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "build/$kind/ctest.log")
  total=$(( total + ${count:-0} ))
done
echo "=== fuzz: file readers ==="
bash scripts/fuzz.sh 15
echo "=== all tests passed in both builds ($(( $(date +%s) - start )) s) ==="
echo "$total passed, 0 failed"
