#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the file-reader fuzz targets with clang (libFuzzer, ASan, UBSan) and
# runs each for a short time on a scratch copy of its seed corpus. Fails on any finding.
# The targets come from the sanitizer build (build/asan) where scripts/build.sh made it with clang
# and libFuzzer's coverage; otherwise from a build of their own (build/fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not installed, skipped"
  exit 0
fi
build=build/fuzz
if grep -qs '^DECK61_FUZZ:BOOL=ON' build/asan/CMakeCache.txt; then
  build=build/asan
elif [ ! -f build/fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDECK61_FUZZ=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
    -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
fi
# Each fuzz target (<build>/tests/<dir>/<target>) with the seed files of its corpus.
fuzzers=(
  "nad/fuzz_nad_file tests/nad/fuzz/corpus_nad/*"
  "nad/fuzz_nad_dram tests/nad/fuzz/corpus_dram/*"
  "floor/fuzz_inp_file tests/floor/fuzz/corpus_inp/* tests/data/inp/*.inp examples/*.inp"
  "connections/fuzz_catalogue_file tests/connections/fuzz/corpus_catalogue/*"
  "platform/oliview/fuzz_oli_reader tests/platform/oliview/fuzz/corpus_oli/*"
  "support/fuzz_vdat_file tests/support/fuzz/corpus_vdat/*"
  "envui/fuzz_export_reader tests/envui/fuzz/corpus_export/*"
  "sections/fuzz_grq_file tests/sections/fuzz/corpus_grq/*"
  "sections/fuzz_exchange_file tests/sections/fuzz/corpus_exchange/*"
  "sections/fuzz_profile_file tests/sections/fuzz/corpus_profile/*"
  "output/fuzz_oli_utilities tests/output/fuzz/corpus_utilities/*"
  "sections/fuzz_profile_tables tests/sections/fuzz/corpus_profile_tables/*"
  "envui/fuzz_answer_files tests/envui/fuzz/corpus_answers/*"
  "floor/fuzz_position_file tests/floor/fuzz/corpus_position/*"
  "ui/fuzz_template_store tests/ui/fuzz/corpus_psc/*"
  "ui/fuzz_settings_entries tests/ui/fuzz/corpus_settings/*"
)
targets=()
for entry in "${fuzzers[@]}"; do
  path=${entry%% *}
  targets+=("${path##*/}")
done
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0  # see test.sh
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
run() {  # run TARGET SEEDS...
  local target=$1; shift
  local corpus
  corpus=$(mktemp -d)
  cp "$@" "$corpus"/
  echo "fuzz: $target for ${seconds} s"
  mkdir -p "$build/findings"
  local status=0
  "$build/tests/$target" -max_total_time="$seconds" -print_final_stats=0 \
    -artifact_prefix="$build/findings/" "$corpus" >"$corpus.log" 2>&1 || status=$?
  # A finding shows its sanitizer report, not only libFuzzer's last lines.
  if [ "$status" -ne 0 ]; then tail -n 40 "$corpus.log"; else tail -n 3 "$corpus.log"; fi
  rm -rf "$corpus" "$corpus.log"
  return "$status"
}
# The targets run side by side, as many at a time as there are cores, each for its own time;
# each leaves its exit status in a file, and any finding fails the whole run.
statusdir=$(mktemp -d)
i=0
for entry in "${fuzzers[@]}"; do
  while (( $(jobs -rp | wc -l) >= $(nproc) )); do wait -n || true; done
  i=$((i + 1))
  # The seed patterns are expanded here, on purpose.
  # shellcheck disable=SC2086
  ( status=0; run $entry || status=$?; echo "$status" >"$statusdir/$i" ) &
done
wait
failed=0
for (( k = 1; k <= i; k++ )); do
  [ "$(cat "$statusdir/$k" 2>/dev/null)" = 0 ] || failed=1
done
rm -rf "$statusdir"
exit "$failed"
