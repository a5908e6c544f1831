#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for the browser (WebAssembly) with the static Qt of build-qt.sh,
# and makes the folder for a web server in BUILD_DIR/program/dist.
#   usage: build-program.sh BUILD_DIR [PICTURE_GENERATOR]
# The pictures are drawn on this machine: by PICTURE_GENERATOR, a picture-generator of
# a build for this machine, or else by one built here in BUILD_DIR/host.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [PICTURE_GENERATOR]" >&2; exit 2; }
build=$(mkdir -p "$1" && cd "$1" && pwd)
generator=${2:-}

qt=$("$here/build-qt.sh" | tail -n 1)
. "$root/tools/web-env.sh"
export EMSDK=$qt/emsdk

. "$root/packaging/host-generator.sh"

# Debian's Qt 6.8 turns off the automatic linking of a static Qt's plugins
# (QT_SKIP_AUTO_PLUGIN_INCLUSION); without it the page finds no platform plugin.
"$qt/bin/qt-cmake" -S "$root" -B "$build/program" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "${launcher[@]}" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/tools/toolchains/wasm32-emscripten.cmake" \
  -DPLAVLENNIA_TESTS=OFF -DPLAVLENNIA_BENCH=OFF -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
  -DPLAVLENNIA_PICTURE_GENERATOR="$generator" >"$build/configure.log" 2>&1 ||
  { tail -n 50 "$build/configure.log" >&2; exit 1; }
cmake --build "$build/program" >"$build/build.log" 2>&1 || { tail -n 50 "$build/build.log" >&2; exit 1; }
ls -l "$build/program/dist/"*
