#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs it for a bounded time over the committed seeds.
#   usage: run-fuzzer.sh SECONDS WORK_DIR [more libFuzzer options]
# New inputs the fuzzer finds go to WORK_DIR/corpus, never into the repository; a
# failing input is written to WORK_DIR as crash-*. FUZZ_DEFINES adds compiler options,
# e.g. -DPLAVLENNIA_SOFT_FLOAT for the software working number.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=$1
work=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2

cxx=${FUZZ_CXX:-$(command -v clang++-14 || command -v clang++ || true)}
if [ -z "$cxx" ]; then
  echo "run-fuzzer.sh: clang++ not found (Debian: apt-get install clang libclang-rt-14-dev)" >&2
  exit 1
fi

binary=$work/fuzz_core
sources=("$root"/core/*.cpp "$here"/*.cpp)
# Rebuild only when a source is newer than the fuzzer.
if [ ! -x "$binary" ] || [ -n "$(find "$root/core" "$here" -newer "$binary" -name '*.[ch]*' | head -1)" ]; then
  "$cxx" -std=c++20 -O1 -g -Wall -Wextra -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=all ${FUZZ_DEFINES:-} -I"$root" "${sources[@]}" -o "$binary.new"
  mv "$binary.new" "$binary"
fi

mkdir -p "$work/corpus"
cd "$work"
exec "$binary" -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 \
  "$@" "$work/corpus" "$here/corpus"
