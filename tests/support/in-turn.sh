#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs several checks one after another in one desktop session, each whether or not the
# one before passed, and fails if any failed; saves a session start for each.
# in-turn.sh COMMAND [ARGS...] [-- COMMAND [ARGS...]]...
failed=()
run_one() {
  [ $# -gt 0 ] || return 0
  local name=$(basename "$1")
  [[ $name != python* ]] || name=$(basename "$2")   # a script is named by its file
  echo "== $name"
  "$@" || failed+=("$name (exit $?)")
}
command=()
for arg in "$@"; do
  if [ "$arg" = -- ]; then
    run_one "${command[@]}"
    command=()
  else
    command+=("$arg")
  fi
done
run_one "${command[@]}"
[ ${#failed[@]} -eq 0 ] || { echo "failed: ${failed[*]}"; exit 1; }
