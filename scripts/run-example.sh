#!/usr/bin/env bash
# Builds the program and starts it on the shipped example floor in a scratch working folder, as
# the desktop environment starts it: deck61 Bauteilkennung Icon-Id File-Id Pos-Id.
# Only the program and the companion program it starts (the steel-profile chooser) are built, in
# build/normal (configured there once, as scripts/build.sh does); the tests and benchmarks are not.
# The scratch folder is removed when the program ends; a PDF printed into it is kept in a folder
# of its own, named on the terminal.
# The script ends 0 after the program's normal end (the program itself ends 1 whenever its window
# ran, and 0 only where it showed its usage line instead), and non-zero otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh normal deck61 profilmanager
exe="$PWD/build/normal/deck61"
work=$(mktemp -d -t deck61-example.XXXXXX)
# Printed reports go with the scratch folder unless they are moved out of it first.
keep_prints() {
  local prints=()
  shopt -s nullglob nocaseglob
  prints=("$work"/*.pdf)
  shopt -u nullglob nocaseglob
  if ((${#prints[@]})); then
    local kept
    kept=$(mktemp -d -t deck61-example-pdf.XXXXXX)
    mv -- "${prints[@]}" "$kept"/
    echo "The working folder is removed; the PDF files printed into it are kept in: $kept" >&2
  fi
  rm -rf "$work"
}
trap keep_prints EXIT
# A signal ends the script through its exit, so that the folder goes with it.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
cp examples/* "$work"/
echo "Working folder: $work (removed when the program ends; PDF files printed into it are kept elsewhere)"
cd "$work"
status=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting under a virtual X server (xvfb-run)."
  xvfb-run -a "$exe" WAND 7 3 9 || status=$?
else
  "$exe" WAND 7 3 9 || status=$?
fi
case "$status" in
  1) exit 0 ;;
  0) echo "The program showed its usage line and did not start." >&2
     exit 1 ;;
  *) exit "$status" ;;
esac
