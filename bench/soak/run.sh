#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory in a long lesson: 2,000 computations and 500 pastes of 10,000 characters
# through the real windows on a desktop with the accessibility bus on (Xvfb, openbox),
# with resident memory and the heap in use at the start, middle and end.
#   usage: bench/soak/run.sh [BUILD_DIR, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target soak-bench -j2 >/dev/null
mkdir -p "$build/bench-run"
HEADLESS_BASE="$build/bench-run" exec "$root/tests/support/headless-session.sh" "$build/bench/soak/soak-bench"
