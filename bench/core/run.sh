#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the core benchmark, then prints how long the core takes against the
# C library for each case: medians of five runs (ratio below 1: the core is faster).
#   usage: bench/core/run.sh [BUILD_DIR, default build] [more Google Benchmark options]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
shift || true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target core-bench -j2 >/dev/null
"$build/bench/core/core-bench" --benchmark_format=csv --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@" 2>/dev/null | awk -F, '
  /^name,/ { next }
  {
    name = $1; gsub(/"/, "", name)
    if (name ~ /_(mean|stddev|cv)$/) next
    sub(/_median$/, "", name)
    split(name, part, "/"); kind = part[length(part)]
    key = substr(name, 1, length(name) - length(kind) - 1)
    time[key, kind] = $4; unit[key] = $5
    if (!(key in seen)) { seen[key] = 1; order[++n] = key }
  }
  END {
    printf "%-28s %14s %14s %8s\n", "case", "core", "C library", "ratio"
    for (i = 1; i <= n; i++) {
      k = order[i]
      printf "%-28s %11.1f %-2s %11.1f %-2s %8.3f\n", k, time[k, "core"], unit[k], time[k, "libc"], unit[k], time[k, "core"] / time[k, "libc"]
    }
  }'
