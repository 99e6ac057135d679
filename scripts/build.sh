#!/usr/bin/env bash
# build.sh KIND: configures (once) and builds build/KIND, where KIND is normal or asan.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-normal}
jobs=$(nproc)
case "$kind" in
  normal) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)   flags=(-DCMAKE_BUILD_TYPE=Debug -DDECK61_SANITIZE=ON) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
if [ ! -f "build/$kind/build.ninja" ]; then
  cmake -S . -B "build/$kind" -G Ninja "${flags[@]}" -DDECK61_BENCH=ON
fi
cmake --build "build/$kind" -j "$jobs"
