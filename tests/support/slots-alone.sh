#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test slot of QtTest programs on its own, one process per slot, so that no
# slot passes only because an earlier one left the windows as it needs them.
# Usage: slots-alone.sh PROGRAM [ARGUMENTS...] [-- PROGRAM [ARGUMENTS...]]...
set -uo pipefail
status=0

# Runs each slot of one program (its command line in "$@") alone.
each_slot_alone() {
  local slots slot out failed=()
  slots=$("$@" -functions) || { echo "cannot list the slots of $1" >&2; return 1; }
  for slot in $slots; do
    slot=${slot%()}
    if ! out=$("$@" "$slot" 2>&1); then
      printf '%s\n' "$out"
      failed+=("$slot")
    fi
  done
  if ((${#failed[@]})); then
    echo "$(basename "$1"): fail when run alone: ${failed[*]}" >&2
    return 1
  fi
  echo "$(basename "$1"): each of $(wc -w <<<"$slots") slots passes alone"
}

command=()
for arg in "$@" --; do
  if [ "$arg" = -- ]; then
    ((${#command[@]})) && { each_slot_alone "${command[@]}" || status=1; }
    command=()
  else
    command+=("$arg")
  fi
done
exit $status
