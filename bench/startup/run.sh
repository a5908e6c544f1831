#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of the program against the floor (a bare Qt window)
# and against the floor with a menu bar in the system's font, under Xvfb with openbox.
# The three are launched in turn, A B C A B C ..., after a few warm-ups; prints the
# medians, the min-max spread and the ratios of the program to each floor.
#   usage: bench/startup/run.sh [BUILD_DIR, default build]
#   env:   PAIRS (default 20), WARMUPS (default 3),
#          A11Y=1 to run with the accessibility bus switched on (as for a screen reader),
#          BEFORE=PROGRAM to launch an earlier build in each round too, beside the others
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target plavlennia plavlennia-floor launch-probe -j2 >/dev/null

export PAIRS=${PAIRS:-20} WARMUPS=${WARMUPS:-3}
# Most desktops run no screen reader: then the accessibility bus says "off".
[ "${A11Y:-0}" = 1 ] || export HEADLESS_LAUNCHER_ARGS="--launch-immediately --a11y=0"
exec "$root/tests/support/headless-session.sh" "$root/bench/startup/measure.sh" \
  "$build/bench/startup/launch-probe" "$build/app/plavlennia" "$build/bench/floor/plavlennia-floor" \
  ${BEFORE:+"$(realpath "$BEFORE")"}
