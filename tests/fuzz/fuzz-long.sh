#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long fuzzing session for the core, outside ./test. Keeps its corpus between runs.
#   usage: tests/fuzz/fuzz-long.sh [SECONDS, default 3600] [WORK_DIR, default build-fuzz]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
seconds=${1:-3600}
work=${2:-$here/../../build-fuzz}
exec "$here/run-fuzzer.sh" "$seconds" "$work"
