#!/usr/bin/env bash
# check_includes.sh BUILD [--all | FILE...]: compiles test files each on its own, syntax only, with
# the flags of their test program in BUILD (its compile_commands.json). The test programs are
# built from batches of test files, and a file that lacks an include of its own still compiles in
# its batch when an earlier file of the batch has it; built file by file (DECK61_UNITY_TESTS=OFF)
# it does not. Each file on its own costs about as much as compiling it, so by default only the
# test files that the last commit changed are checked, and those that include a header, or use a
# form, it changed (nothing in a clone without history); --all checks every test file. Fails with the compiler's messages of each file
# that does not compile on its own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: check_includes.sh BUILD [--all | FILE...]}
shift
db="$build/compile_commands.json"
[ -f "$db" ] || { echo "check_includes: no $db (configure $build first)" >&2; exit 2; }

files=()
if [ "${1:-}" = --all ]; then
  mapfile -t files < <(find tests -name '*_test.cpp' -not -path '*/fuzz/*' | sort)
elif [ $# -gt 0 ]; then
  files=("$@")
elif git rev-parse -q --verify HEAD~1 >/dev/null 2>&1; then
  mapfile -t changed < <(git diff --name-only HEAD~1 HEAD)
  declare -A pick=()
  for f in "${changed[@]}"; do
    [ -f "$f" ] || continue
    case "$f" in
      tests/*_test.cpp) pick[$f]=1 ;;
      *.h | *.ui)
        # A header (or the form a generated header comes from) the test files include by name.
        name=$(basename "$f")
        [ "${f##*.}" = ui ] && name="ui_${name%.ui}.h"
        while IFS= read -r t; do pick[$t]=1; done < <(grep -rlF --include='*_test.cpp' "$name\"" tests || true) ;;
    esac
  done
  files=("${!pick[@]}")
else
  # A clone without history (a shallow one) has no last change to check; --all checks everything.
  echo "check_includes: no previous commit to compare with, nothing checked (--all checks every file)"
  exit 0
fi
if ((${#files[@]} == 0)); then
  echo "check_includes: no test file to check"
  exit 0
fi

# The compile command of the test program that holds the test file $1: that of its batch (or of
# the file itself where it is compiled alone), as the shell runs it, to stdout.
command_for() {
  local src=$PWD/$1 dir
  dir=$(dirname "$1")
  awk -v src="$src" -v objdir="$PWD/$build/$dir/CMakeFiles/test_" '
    /"command":/ { cmd = $0 }
    /"file":/ {
      f = $0; sub(/^[^:]*: *"/, "", f); sub(/",?$/, "", f)
      if (f == src || (index(f, objdir) == 1 && f ~ /\/Unity\//)) {
        sub(/^[^:]*: *"/, "", cmd); sub(/",?$/, "", cmd); print cmd; exit
      }
    }' "$db" | sed -e 's/\\\\/\x01/g' -e 's/\\"/"/g' -e 's/\x01/\\/g' -e 's/ -o [^ ]*//' -e 's/ -c [^ ]*$//'
}

check_one() {
  local f=$1 cmd
  cmd=$(command_for "$f")
  if [ -z "$cmd" ]; then
    echo "=== $f: no test program of $build compiles it" >&2
    return 1
  fi
  local src=$PWD/$f
  if ! out=$(cd "$build" && eval "$cmd -fsyntax-only $src" 2>&1); then
    echo "=== $f does not compile on its own:" >&2
    echo "$out" >&2
    return 1
  fi
}
export -f command_for check_one
export build db

start=$(date +%s)
status=0
printf '%s\n' "${files[@]}" | nice xargs -P "$(nproc)" -I{} bash -c 'check_one "$1"' _ {} || status=1
echo "check_includes: ${#files[@]} test file(s) on their own in $(( $(date +%s) - start )) s"
exit $status
