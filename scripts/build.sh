#!/usr/bin/env bash
# build.sh KIND [TARGET...]: configures (once) and builds build/KIND, where KIND is normal or asan;
# all of it, or only the targets named (and what they need).
#   normal  optimised, with the benchmarks (the target "benchmarks": built when no target is named,
#           not by "all"); line tables only as debug information (enough for back traces, a
#           quarter of the compile time less than full debug information); the test executables'
#           own code at -O0 and without debug information (see below). With clang (installed by
#           scripts/deps.sh), which built the whole of it in about half of gcc's processor time
#           (the test files most: their templates and assertions at -O0); with gcc where clang
#           is missing.
#   asan    AddressSanitizer and UndefinedBehaviorSanitizer at -O1, the test executables' own code
#           at -O0 and without debug information (see below). With clang (installed by
#           scripts/deps.sh) the same build carries libFuzzer's coverage and holds the fuzz
#           targets of the file readers, so scripts/fuzz.sh needs no build of its own; with gcc
#           alone it has no fuzz targets.
# The test executables' own code compiles in a fraction of the time at -O0 without debug
# information; a failing check names its file and line itself, and the tests' reference models
# with dense numerics are a library of their own, built like the rest, so the suites take no longer.
# Both run each test executable as a few processes sharing its tests out (GoogleTest sharding):
# starting a process per test cost more than most tests themselves; the sanitizer build takes more
# of them, as its long tests would otherwise end up together in one. A developer's own build keeps
# one CTest entry per test unless it sets DECK61_TEST_SHARDS.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-normal}
shift || true
targets=("$@")
# CMake's own variable for the number of parallel jobs wins where it is set; otherwise every core.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
case "$kind" in
  normal)
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
           "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DDECK61_BENCH=ON -DDECK61_TEST_SHARDS=4
           "-DDECK61_TEST_OPT=-O0;-g0")
    if command -v clang++ >/dev/null; then
      export CC=clang CXX=clang++
    fi ;;
  asan)
    flags=(-DCMAKE_BUILD_TYPE=Debug -DDECK61_SANITIZE=ON -DDECK61_BENCH=OFF -DDECK61_TEST_SHARDS=8
           "-DDECK61_TEST_OPT=-O0;-g0")
    if command -v clang++ >/dev/null; then
      export CC=clang CXX=clang++
      flags+=("-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" "-DCMAKE_C_FLAGS_DEBUG=-O1 -gline-tables-only"
              -DDECK61_FUZZ=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link)
    else
      flags+=("-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1")
    fi ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
if [ ! -f "build/$kind/build.ninja" ]; then
  cmake -S . -B "build/$kind" -G Ninja "${flags[@]}"
fi
if ((${#targets[@]})); then
  cmake --build "build/$kind" -j "$jobs" --target "${targets[@]}"
elif grep -qs '^DECK61_BENCH:BOOL=ON' "build/$kind/CMakeCache.txt"; then
  cmake --build "build/$kind" -j "$jobs" --target all benchmarks
else
  cmake --build "build/$kind" -j "$jobs"
fi
