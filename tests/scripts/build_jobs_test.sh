#!/usr/bin/env bash
# scripts/build.sh builds with as many jobs as CMAKE_BUILD_PARALLEL_LEVEL says where it is set,
# and with one per core otherwise. The script runs on a copy in a scratch tree whose build folder
# is already configured, with cmake and nproc replaced by stand-ins that record what they get.
set -euo pipefail
source_dir=${1:?source folder}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/tree/scripts" "$scratch/tree/build/normal" "$scratch/bin"
cp "$source_dir/scripts/build.sh" "$scratch/tree/scripts/"
touch "$scratch/tree/build/normal/build.ninja"
printf '#!/bin/sh\necho "$@" >> "%s/cmake.log"\n' "$scratch" > "$scratch/bin/cmake"
printf '#!/bin/sh\necho 7\n' > "$scratch/bin/nproc"
chmod +x "$scratch/bin/cmake" "$scratch/bin/nproc"

fails=0
# expect LEVEL JOBS: with CMAKE_BUILD_PARALLEL_LEVEL=LEVEL ("-" unset) the build gets -j JOBS.
expect() {
  local level=$1 jobs=$2
  rm -f "$scratch/cmake.log"
  if [ "$level" = - ]; then
    env -u CMAKE_BUILD_PARALLEL_LEVEL PATH="$scratch/bin:$PATH" bash "$scratch/tree/scripts/build.sh" normal
  else
    env CMAKE_BUILD_PARALLEL_LEVEL="$level" PATH="$scratch/bin:$PATH" bash "$scratch/tree/scripts/build.sh" normal
  fi
  local got
  got=$(cat "$scratch/cmake.log")
  if [ "$got" != "--build build/normal -j $jobs" ]; then
    echo "CMAKE_BUILD_PARALLEL_LEVEL=$level: expected -j $jobs, cmake got: $got" >&2
    fails=$((fails + 1))
  fi
}
expect 2 2
expect 1 1
expect - 7
expect "" 7
exit $fails
