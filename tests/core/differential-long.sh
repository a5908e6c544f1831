#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long differential run: a hundred million operand pairs per operation (or as many
# as the first argument says) through the software number and the x87 unit.
#   usage: tests/core/differential-long.sh [PAIRS] [BUILD_DIR, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
pairs=${1:-100000000}
build=${2:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target core-differential >/dev/null
PLAVLENNIA_DIFFERENTIAL_PAIRS=$pairs "$build/tests/core/core-differential"
