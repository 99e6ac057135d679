#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer; then the busy-animation test alone under ThreadSanitizer, then
# short fuzzing runs of the file readers; the test files the last commit changed are compiled each
# on its own on the way (scripts/check_includes.sh). Fails on the first failure.
# A suite spends part of its time waiting (on files written and synced, on the programs and tools
# its tests start, on the last long test): the next build runs alongside it at the lowest priority
# and takes only the processor time the suite leaves idle. Its output follows the suite's.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
export QT_QPA_PLATFORM=offscreen
# LeakSanitizer's tracer of clang 14 misreads the dynamic thread-local blocks that glibc 2.36
# keeps for libraries loaded at run time (Qt's plugins: printing, image formats) and dies with
# "Tracer caught signal 11" after a suite that loaded several of them; without following
# __tls_get_addr it scans the static blocks and the threads' stacks as before. The allocator keeps
# the memory it was given instead of handing it back to the system between tests: handing it back
# and taking it again cost the suite a sixth of its time in page faults and flushes, and detects
# nothing.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0:allocator_release_to_os_interval_ms=-1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each background build in a process group of its own, so that a failure stops all of it.
set -m
background=0
stop_background() {
  if (( background > 0 )); then kill -- "-$background" 2>/dev/null || true; fi
}
trap stop_background EXIT
mkdir -p build

build_tsan() {
  if [ ! -f build/tsan/build.ninja ]; then
    cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDECK61_TSAN=ON \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" >/dev/null
  fi
  cmake --build build/tsan -j "$(nproc)" --target test_busy_tsan
}

# The test files that the last commit changed (or whose headers it changed), each compiled on its
# own with the sanitizer build's flags: the test programs are built from batches of test files,
# which hide a file that lacks an include of its own. Syntax only, with clang's precompiled headers
# about a second a file; after the ThreadSanitizer build, alongside the sanitizer suite.
build_tsan_and_check_includes() {
  build_tsan
  bash scripts/check_includes.sh build/asan
}

# start_in_background NAME COMMAND...: runs the command (a function too) at the lowest priority,
# its output in build/NAME.log.
start_in_background() {
  local name=$1; shift
  ( renice -n 19 "$BASHPID" >/dev/null; "$@" ) >"build/$name.log" 2>&1 &
  background=$!
}

# finish_background NAME: waits for the build started last and shows its output; fails with it.
finish_background() {
  local name=$1 status=0
  wait "$background" || status=$?
  background=0
  echo "=== build: $name ==="
  cat "build/$name.log"
  if (( status != 0 )); then echo "=== build: $name failed ($status) ==="; exit "$status"; fi
}

# stage NAME: prints how long the stage that ends here took (the time since the last stage ended).
last_stage=$start
stage() {
  local now
  now=$(date +%s)
  echo "=== stage: $1 took $(( now - last_stage )) s ==="
  last_stage=$now
}

total=0
# run_suite KIND: the suite of build/KIND, counting its tests into total.
run_suite() {
  local kind=$1 count
  echo "=== tests: $kind ==="
  (cd "build/$kind" && ctest --output-on-failure --timeout 600 -j "$(nproc)") | tee "build/$kind/ctest.log"
  count=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "build/$kind/ctest.log")
  total=$(( total + ${count:-0} ))
}

echo "=== build: normal ==="
# What the suites run, without the benchmarks.
bash scripts/build.sh normal all
stage "normal build"
start_in_background asan bash scripts/build.sh asan
run_suite normal
stage "normal suite"
finish_background asan
stage "rest of the sanitizer build"
start_in_background tsan build_tsan_and_check_includes
run_suite asan
stage "sanitizer suite"
finish_background tsan
stage "rest of the ThreadSanitizer build and the include check"
echo "=== ThreadSanitizer: busy animation ==="
TSAN_OPTIONS=halt_on_error=1:exitcode=66 build/tsan/tests/tsan/test_busy_tsan
stage "ThreadSanitizer test"
echo "=== fuzz: file readers ==="
bash scripts/fuzz.sh 8
stage "fuzz runs"
echo "=== all tests passed in both builds ($(( $(date +%s) - start )) s) ==="
echo "$total passed, 0 failed"
