#!/usr/bin/env bash
# scripts/run-example.sh builds only the program and the profile chooser it starts, in build/normal
# (configuring it when it is not yet), starts the program on the example in a scratch folder with
# the environment's arguments, ends 0 after the program's normal end (the program's status 1, as
# it ends whenever its window ran) and non-zero otherwise, and leaves no scratch folder behind: a
# PDF printed into it is kept in a folder of its own that the script names.
# It runs on a copy in a scratch tree, with cmake and the program replaced by stand-ins that
# record what they get.
set -euo pipefail
source_dir=${1:?source folder}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/tree/scripts" "$scratch/tree/examples" "$scratch/bin" "$scratch/tmp"
cp "$source_dir/scripts/build.sh" "$source_dir/scripts/run-example.sh" "$scratch/tree/scripts/"
cp "$source_dir"/examples/* "$scratch/tree/examples/"
# cmake: records its arguments; a configure call makes the build folder.
cat > "$scratch/bin/cmake" <<STUB
#!/bin/sh
echo "\$@" >> "$scratch/cmake.log"
if [ "\$1" = -S ]; then mkdir -p "$scratch/tree/build/normal" && touch "$scratch/tree/build/normal/build.ninja"; fi
STUB
chmod +x "$scratch/bin/cmake"

fails=0
fail() { echo "$*" >&2; fails=$((fails + 1)); }

# run CONFIGURED STATUS EXPECTED [PRINT]: one run with the build folder configured (yes/no) and a
# program that ends with STATUS (and prints a PDF into its folder where PRINT is given); the
# script is to end with EXPECTED.
run() {
  local configured=$1 status=$2 expected=$3 print=${4:-}
  rm -rf "$scratch/tree/build" "$scratch/cmake.log" "$scratch/program.log"
  mkdir -p "$scratch/tree/build/normal"
  [ "$configured" = yes ] && touch "$scratch/tree/build/normal/build.ninja"
  # The program: records its folder, its arguments and the example files it finds there.
  cat > "$scratch/tree/build/normal/deck61" <<STUB
#!/bin/sh
{ echo "args \$*"; echo "folder \$(pwd)"; ls; } > "$scratch/program.log"
[ -z "$print" ] || echo "%PDF-1.4" > "$print"
exit $status
STUB
  chmod +x "$scratch/tree/build/normal/deck61"
  local got=0
  env DISPLAY=:99 TMPDIR="$scratch/tmp" CMAKE_BUILD_PARALLEL_LEVEL=2 PATH="$scratch/bin:$PATH" \
    bash "$scratch/tree/scripts/run-example.sh" > "$scratch/out.log" 2>&1 || got=$?
  [ "$got" = "$expected" ] ||
    fail "configured=$configured: exit status $got after the program's $status, expected $expected"
  local builds
  builds=$(grep -- '^--build' "$scratch/cmake.log" || true)
  [ "$builds" = "--build build/normal -j 2 --target deck61 profilmanager" ] ||
    fail "configured=$configured: expected only the program and the chooser built, cmake got: $builds"
  if [ "$configured" = yes ] && grep -q -- '^-S' "$scratch/cmake.log"; then
    fail "configured=yes: the existing build folder was configured again"
  fi
  if [ "$configured" = no ] && ! grep -q -- '^-S . -B build/normal' "$scratch/cmake.log"; then
    fail "configured=no: build/normal was not configured"
  fi
  grep -qx "args WAND 7 3 9" "$scratch/program.log" || fail "configured=$configured: program arguments: $(head -1 "$scratch/program.log")"
  grep -q "^folder $scratch/tmp/deck61-example\." "$scratch/program.log" || fail "configured=$configured: program not run in the scratch folder"
  for f in "$scratch"/tree/examples/*; do
    grep -qx "$(basename "$f")" "$scratch/program.log" || fail "configured=$configured: $(basename "$f") not in the scratch folder"
  done
  if [ -n "$print" ]; then
    local kept
    kept=$(ls -d "$scratch"/tmp/deck61-example-pdf.* 2>/dev/null || true)
    [ -n "$kept" ] && [ -f "$kept/$print" ] || fail "status=$status: the printed $print was not kept"
    grep -qF "kept in: $kept" "$scratch/out.log" || fail "status=$status: the kept folder was not named: $(cat "$scratch/out.log")"
    rm -rf "$kept"
  fi
  local left
  left=$(ls "$scratch/tmp")
  [ -z "$left" ] || fail "configured=$configured status=$status: left behind in the temporary folder: $left"
  rm -rf "${scratch:?}"/tmp/*
}
run yes 1 0
run no 1 0
run yes 1 0 Bericht.pdf
run yes 3 3
run yes 3 3 Bericht.PDF
run yes 0 1
exit $fails
