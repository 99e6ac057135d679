#!/usr/bin/env bash
# A newcomer meets the README's set-up first: its first command stands before the rules of the
# component's identifier and of the per-user folder, and its section is the first one.
set -euo pipefail
readme=${1:?source folder}/README.md
fails=0
fail() { echo "$*" >&2; fails=$((fails + 1)); }
first_command=$(grep -n -m1 '^    bash scripts/deps.sh' "$readme" | cut -d: -f1)
first_rules=$(grep -n -m1 -e 'DRAM' -e 'Bauteilkennung' "$readme" | cut -d: -f1)
first_section=$(grep -m1 '^## ' "$readme")
[ -n "$first_command" ] || fail "no set-up command in the README"
[ -n "$first_command" ] && [ -n "$first_rules" ] && [ "$first_command" -lt "$first_rules" ] ||
  fail "the first set-up command (line ${first_command:-none}) stands after the start rules (line ${first_rules:-none})"
case "$first_section" in
  "## Set-up"*) ;;
  *) fail "the first section is \"$first_section\", not the set-up" ;;
esac
exit $fails
