#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the core and its test suite with a toolchain file and runs the suite
# through the toolchain's emulator (qemu-aarch64, Wine). GoogleTest is built from its
# source with the same compiler.
#   usage: core-suite.sh TOOLCHAIN_FILE BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
toolchain=$root/tools/toolchains/$1
build=$(mkdir -p "$2" && cd "$2" && pwd)

# Wine keeps its settings in a prefix of its own, made on the first run; its server
# is stopped at the end so that nothing of this run stays behind.
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  if [ -d "$WINEPREFIX" ] && command -v wineserver >/dev/null; then wineserver -k || true; fi
}
trap cleanup EXIT

. "$root/tools/compiler-cache.sh" "$root"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_C_COMPILER_LAUNCHER="$COMPILER_LAUNCHER" -DCMAKE_CXX_COMPILER_LAUNCHER="$COMPILER_LAUNCHER" \
  -DPLAVLENNIA_GUI=OFF -DPLAVLENNIA_BENCH=OFF \
  -DPLAVLENNIA_GTEST_SOURCE=/usr/src/googletest >/dev/null
cmake --build "$build" >"$build/build.log" 2>&1 || { cat "$build/build.log"; exit 1; }

cd "$build"
ctest --output-on-failure
