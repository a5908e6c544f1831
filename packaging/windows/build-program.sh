#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for 64-bit Windows with the static Qt of build-qt.sh, and makes
# the zip and the installer in BUILD_DIR/program/dist.
#   usage: build-program.sh BUILD_DIR [PICTURE_GENERATOR]
# The pictures are drawn on this machine: by PICTURE_GENERATOR, a picture-generator of
# a build for this machine, or else by one built here in BUILD_DIR/host.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [PICTURE_GENERATOR]" >&2; exit 2; }
build=$(mkdir -p "$1" && cd "$1" && pwd)
generator=${2:-}

"$root/tools/packages.sh" nsis binutils-mingw-w64-x86-64 >&2
qt=$("$here/build-qt.sh" | tail -n 1)

. "$root/packaging/host-generator.sh"

# Debian's Qt 6.8 turns off the automatic linking of a static Qt's plugins
# (QT_SKIP_AUTO_PLUGIN_INCLUSION); without it the program finds no Windows platform plugin.
cmake -S "$root" -B "$build/program" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/tools/toolchains/x86_64-w64-mingw32.cmake" \
  -DPLAVLENNIA_TESTS=OFF -DPLAVLENNIA_BENCH=OFF \
  -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
  -DPLAVLENNIA_PICTURE_GENERATOR="$generator" >"$build/configure.log" 2>&1 ||
  { tail -n 50 "$build/configure.log"; exit 1; }
cmake --build "$build/program" >"$build/build.log" 2>&1 || { tail -n 50 "$build/build.log"; exit 1; }
ls -l "$build/program/dist/"*
