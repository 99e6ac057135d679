#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer; then the busy-animation test alone under ThreadSanitizer, then
# short fuzzing runs of the file readers. Fails on the first failure.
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
  (cd "build/$kind" && ctest --output-on-failure --timeout 600 -j "$(nproc)") | tee "build/$kind/ctest.log"
  count=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "build/$kind/ctest.log")
  total=$(( total + ${count:-0} ))
done
echo "=== ThreadSanitizer: busy animation ==="
if [ ! -f build/tsan/build.ninja ]; then
  cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDECK61_TSAN=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" >/dev/null
fi
cmake --build build/tsan -j "$(nproc)" --target test_busy_tsan
TSAN_OPTIONS=halt_on_error=1:exitcode=66 build/tsan/tests/tsan/test_busy_tsan
echo "=== fuzz: file readers ==="
bash scripts/fuzz.sh 15
echo "=== all tests passed in both builds ($(( $(date +%s) - start )) s) ==="
echo "$total passed, 0 failed"
