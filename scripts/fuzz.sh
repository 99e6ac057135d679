#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the file-reader fuzz targets with clang (libFuzzer, ASan, UBSan) and
# runs each for a short time on a scratch copy of its seed corpus. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not installed, skipped"
  exit 0
fi
if [ ! -f build/fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDECK61_FUZZ=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
    -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
fi
cmake --build build/fuzz -j "$(nproc)" --target fuzz_nad_file fuzz_inp_file fuzz_vdat_file fuzz_oli_reader
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
run() {  # run TARGET SEEDS...
  local target=$1; shift
  local corpus
  corpus=$(mktemp -d)
  cp "$@" "$corpus"/
  echo "fuzz: $target for ${seconds} s"
  "build/fuzz/tests/$target" -max_total_time="$seconds" -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  local status=${PIPESTATUS[0]}
  rm -rf "$corpus"
  return "$status"
}
run nad/fuzz_nad_file tests/nad/fuzz/corpus_nad/*
run floor/fuzz_inp_file tests/floor/fuzz/corpus_inp/* tests/data/inp/*.inp examples/*.inp
run support/fuzz_vdat_file tests/support/fuzz/corpus_vdat/*
run platform/oliview/fuzz_oli_reader tests/platform/oliview/fuzz/corpus_oli/*
