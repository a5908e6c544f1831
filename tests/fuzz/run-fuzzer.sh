#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and either replays the committed seeds once each or fuzzes for a bounded time.
#   usage: run-fuzzer.sh replay WORK_DIR
#          run-fuzzer.sh SECONDS WORK_DIR [more libFuzzer options]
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
. "$root/tools/compiler-cache.sh" "$root"

binary=$work/fuzz_core
sources=("$root"/core/*.cpp "$here"/*.cpp)
flags=(-std=c++20 -O1 -g -Wall -Wextra -fsanitize=fuzzer,address,undefined
  -fno-sanitize-recover=all ${FUZZ_DEFINES:-} -I"$root")
# Rebuild only when a source is newer than the fuzzer; one object per source, so that
# the compiler cache serves the unchanged ones.
if [ ! -x "$binary" ] || [ -n "$(find "$root/core" "$here" -newer "$binary" -name '*.[ch]*' | head -1)" ]; then
  objects=$(mktemp -d "$work/objects.XXXXXX")
  for source in "${sources[@]}"; do
    name=${source#"$root"/}
    $COMPILER_LAUNCHER "$cxx" "${flags[@]}" -c "$source" -o "$objects/${name//\//_}.o"
  done
  "$cxx" "${flags[@]}" "$objects"/*.o -o "$objects/fuzz_core"
  mv "$objects/fuzz_core" "$binary"
  rm -rf "$objects"
fi

if [ "$seconds" = replay ]; then
  # Each committed seed once: the quick loop's check that none of them fails now.
  exec "$binary" "$@" "$here"/corpus/*
fi
mkdir -p "$work/corpus"
cd "$work"
exec "$binary" -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 \
  "$@" "$work/corpus" "$here/corpus"
