#!/usr/bin/env bash
# build.sh KIND: configures (once) and builds build/KIND, where KIND is normal or asan.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-normal}
jobs=$(nproc)
case "$kind" in
  normal) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDECK61_BENCH=ON) ;;
  # The benchmarks are built and run in the normal build only. Under the sanitizers each test
  # executable runs as four processes sharing its tests; the normal build runs one per test.
  asan)   flags=(-DCMAKE_BUILD_TYPE=Debug -DDECK61_SANITIZE=ON -DDECK61_BENCH=OFF -DDECK61_TEST_SHARDS=4) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
if [ ! -f "build/$kind/build.ninja" ]; then
  cmake -S . -B "build/$kind" -G Ninja "${flags[@]}"
fi
cmake --build "build/$kind" -j "$jobs"
