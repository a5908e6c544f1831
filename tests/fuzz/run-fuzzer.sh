#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# from its own CMake project, clang-project/, and either replays the committed seeds once
# each or fuzzes for a bounded time.
#   usage: run-fuzzer.sh replay WORK_DIR
#          run-fuzzer.sh SECONDS WORK_DIR [more libFuzzer options]
# New inputs the fuzzer finds go to WORK_DIR/corpus, never into the repository; a
# failing input is written to WORK_DIR as crash-*. FUZZ_CMAKE_OPTIONS configures the
# build, e.g. -DPLAVLENNIA_SOFT_FLOAT=ON for the software working number.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=$1
work=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2

cxx=${FUZZ_CXX:-$(command -v clang++-14 || command -v clang++ || true)}
if [ -z "$cxx" ]; then
  echo "run-fuzzer.sh: clang++ not found (Debian: apt-get install clang libclang-rt-dev)" >&2
  exit 1
fi
. "$root/tools/compiler-cache.sh" "$root"

# Ninja rebuilds what changed; the compiler cache serves the rest.
cmake -S "$here/clang-project" -B "$work/build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$COMPILER_LAUNCHER" ${FUZZ_CMAKE_OPTIONS:-} >/dev/null
cmake --build "$work/build"
binary=$work/build/fuzz-core

if [ "$seconds" = replay ]; then
  # Each committed seed once: the quick loop's check that none of them fails now.
  exec "$binary" "$@" "$here"/corpus/*
fi
mkdir -p "$work/corpus"
cd "$work"
exec "$binary" -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 \
  "$@" "$work/corpus" "$here/corpus"
