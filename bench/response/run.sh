#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each window's first showing beside a bare window of the same size (RUNS fresh
# programs, default 20), and the click-to-painted response of a calculator window,
# through the real windows on a desktop (Xvfb with openbox), and the core's own part.
#   usage: bench/response/run.sh [BUILD_DIR, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target response-bench -j2 >/dev/null
export HEADLESS_LAUNCHER_ARGS="--launch-immediately --a11y=0"  # no screen reader running
"$root/tests/support/headless-session.sh" "$root/bench/response/showings.sh" \
  "$build/bench/response/response-bench"
exec "$root/tests/support/headless-session.sh" "$build/bench/response/response-bench"
