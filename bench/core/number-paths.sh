#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the core benchmark on the x87 working number and on the software one and prints
# each case's median of five runs side by side (ratio: software / x87).
#   usage: bench/core/number-paths.sh [BUILD_DIR, default build] [more Google Benchmark options]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
shift || true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target core-bench core-bench-soft -j2 >/dev/null
medians() {
  "$1" --benchmark_filter=/core --benchmark_format=csv --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true "${@:2}" 2>/dev/null |
    awk -F, '$1 ~ /_median"?$/ { n = $1; gsub(/"/, "", n); sub(/\/core_median$/, "", n); print n "\t" $4 "\t" $5 }'
}
join -t $'\t' <(medians "$build/bench/core/core-bench" "$@" | sort) \
  <(medians "$build/bench/core/core-bench-soft" "$@" | sort) | awk -F'\t' '
  BEGIN { printf "%-36s %12s %12s %8s\n", "case", "x87", "software", "ratio" }
  { printf "%-36s %9.1f %-2s %9.1f %-2s %8.2f\n", $1, $2, $3, $4, $5, $4 / $2 }'
