#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions counted by valgrind's callgrind (the same on a busy machine as on an idle
# one): from launch to the main window's first picture handed to the X server, and from
# launch to the program gone idle, for the program, the floor and the floor with a menu
# bar, under Xvfb with openbox. The profiles stay in OUT_DIR for callgrind_annotate
# (NAME.PID.1 is the part up to the first picture).
#   usage: bench/startup/callgrind.sh [BUILD_DIR, default build]
#   env:   OUT_DIR (default BUILD_DIR/callgrind)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ "${1:-}" = --inside ]; then
  build=$2 out=$3
  one() {  # one NAME COMMAND...: runs it under callgrind until idle, prints the counts
    local name=$1 first total
    shift
    # A dump each time a picture goes to the X server: the first ends the first part.
    "$build/bench/startup/launch-probe" --settle-ms 1500 "$(command -v valgrind)" \
      --tool=callgrind --callgrind-out-file="$out/$name.%p" \
      --dump-after=xcb_shm_put_image --dump-after=xcb_put_image "$@" >/dev/null 2>&1
    first=$(awk '/^totals:/ { print $2 }' "$out/$name".*.1)
    total=$(cat "$out/$name".* | awk '/^totals:/ { s += $2 } END { print s }')
    awk -v n="$name" -v f="$first" -v t="$total" 'BEGIN { printf "%-22s %8.1f M %8.1f M\n", n, f / 1e6, t / 1e6 }'
  }
  printf "%-22s %10s %10s\n" "" "to paint" "to idle"
  one program "$build/app/plavlennia"
  one floor "$build/bench/floor/plavlennia-floor"
  one floor-with-menu-bar "$build/bench/floor/plavlennia-floor" --menu-bar
  exit 0
fi
build=$(realpath -m "${1:-$root/build}")
out=$(realpath -m "${OUT_DIR:-$build/callgrind}")
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target plavlennia plavlennia-floor launch-probe -j2 >/dev/null
mkdir -p "$out"
rm -f "$out"/program.* "$out"/floor.* "$out"/floor-with-menu-bar.*
export HEADLESS_LAUNCHER_ARGS="--launch-immediately --a11y=0"  # no screen reader running
exec "$root/tests/support/headless-session.sh" "$0" --inside "$build" "$out"
