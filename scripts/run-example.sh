#!/usr/bin/env bash
# Builds the program and starts it on the shipped example floor in a scratch working folder, as
# the desktop environment starts it: deck61 Bauteilkennung Icon-Id File-Id Pos-Id.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh normal
work=$(mktemp -d -t deck61-example.XXXXXX)
cp examples/* "$work"/
echo "Working folder: $work"
cd "$work"
exe="$OLDPWD/build/normal/deck61"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting under a virtual X server (xvfb-run)."
  exec xvfb-run -a "$exe" WAND 7 3 9
fi
exec "$exe" WAND 7 3 9
