#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND as on a slow, busy school computer: COMMAND and everything it starts (the
# X server, the window manager, the program, the driver) held to two cores of the
# current CPU affinity (one where only one is allowed), each core kept busy by a loop
# beside them, so that every process gets the processor late, in turns, and the program
# and the window manager run now one after the other, now at the same time.
# slow-machine.sh [--] COMMAND [ARGS...]   -> COMMAND's exit code
#   e.g. tests/support/slow-machine.sh -- ctest -L desktop --repeat until-fail:20
# The cores are the first of the affinity that no other slow run holds (a lock per
# core), or the first ones if all are held. Inside a slow run a second one changes
# nothing, so an entry that asks for the condition itself runs the same under a slow
# ctest. SLOW_MACHINE=off runs COMMAND as it is; SLOW_MACHINE_CORES=N holds it to N cores.
set -u
[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || { echo "usage: $0 [--] COMMAND [ARGS...]" >&2; exit 2; }
[ -z "${SLOW_MACHINE:-}" ] || exec "$@"

want=${SLOW_MACHINE_CORES:-2}
allowed=($(python3 -c 'import os; print(*sorted(os.sched_getaffinity(0)))'))
LOCKS=${SLOW_MACHINE_LOCKS:-/tmp/plavlennia-slow-machine}
mkdir -p "$LOCKS"
held=() fd=10
for c in "${allowed[@]}"; do
  [ ${#held[@]} -lt "$want" ] || break
  eval "exec $fd>\"$LOCKS/core-$c.lock\""
  if flock -n $fd; then held+=("$c"); fd=$((fd + 1)); else eval "exec $fd>&-"; fi
done
for c in "${allowed[@]}"; do   # too few free: share the first ones
  [ ${#held[@]} -lt "$want" ] || break
  [[ " ${held[*]} " == *" $c "* ]] || held+=("$c")
done
cores=$(IFS=,; echo "${held[*]}")

BUSY=() CHILD=
stop() {
  [ -z "$CHILD" ] || kill -TERM "$CHILD" 2>/dev/null
  kill "${BUSY[@]}" 2>/dev/null
  wait 2>/dev/null
}
trap stop EXIT
trap 'exit 130' INT TERM
# Each loop also ends by itself once this script is gone, however it ended.
for c in "${held[@]}"; do
  taskset -c "$c" bash -c "while kill -0 $$ 2>/dev/null; do :; done" 10>&- 11>&- 12>&- &
  BUSY+=($!)
done
export SLOW_MACHINE=cores-$cores
echo "slow machine: cores $cores, each beside a busy loop" >&2
taskset -c "$cores" "$@" 10>&- 11>&- 12>&- &
CHILD=$!
wait "$CHILD"
RC=$?
CHILD=
exit $RC
