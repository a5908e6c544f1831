#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The accessibility events a screen reader listening from before the start gets from the
# program while it starts (its main window, then the windows it builds in idle time), on
# a headless desktop with the accessibility bus on.
#   usage: bench/startup/reader-events.sh [BUILD_DIR, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
cmake --build "$build" --target plavlennia >/dev/null
exec "$root/tests/support/headless-session.sh" /usr/bin/python3 \
  "$root/bench/startup/reader_events.py" "$build/app/plavlennia"
