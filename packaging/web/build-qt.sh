#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static Qt for WebAssembly (emscripten) from Debian's own qt6-base source
# package with Debian's emscripten, with only what the program uses, and prints the
# folder it is installed in. The result is cached outside the clone, keyed by the Qt
# source version, the emscripten version and the configure options: a second run on the
# same machine only prints the folder. The cold build takes 10 to 13 CPU-minutes.
#   usage: build-qt.sh            (prints the Qt prefix on its last line)
#   PLAVLENNIA_CACHE overrides the cache folder (default /var/cache/plavlennia as root,
#   ~/.cache/plavlennia otherwise).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

"$root/tools/packages.sh" emscripten binaryen qt6-base-dev-tools cmake ninja-build dpkg-dev >&2
# Qt for WebAssembly is built with this system's Qt host tools (moc, rcc, uic), so from
# the very source they were built from: 6.4.2 on Debian 12, 6.8.2 on Debian 13.
QT_SOURCE_VERSION=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
QT_SOURCE_SUITE=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
. "$root/tools/web-env.sh"

if [ "$(id -u)" -eq 0 ]; then default_cache=/var/cache/plavlennia
else default_cache=${XDG_CACHE_HOME:-$HOME/.cache}/plavlennia; fi
cache=${PLAVLENNIA_CACHE:-$default_cache}/qt-web
mkdir -p "$cache"

# Core, Gui, Widgets, OpenGL (the page composes the windows with WebGL, so it cannot be
# left out) and the wasm platform plugin; everything else off, the third-party libraries
# bundled (there is no system to take them from).
OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_testlib=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
)
compiler=$(dpkg-query -W -f='${Version}' emscripten)
key=$(printf '%s\n' "$QT_SOURCE_VERSION" "$compiler" "${OPTIONS[@]}" | sha256sum | cut -c1-16)
prefix=$cache/qt-${QT_SOURCE_VERSION}_emscripten-${compiler}_$key

# Qt's CMake wants an emscripten SDK folder: it reads EMSCRIPTEN_ROOT from its
# .emscripten file and runs the compiler from there. Debian has no SDK, so a stand-in
# in the prefix points at Debian's emscripten.
make_sdk_stand_in() {
  local sdk=$EMSDK
  mkdir -p "$sdk/upstream/emscripten"
  echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$sdk/.emscripten"
  for tool in emcc em++ emar emranlib; do
    ln -sfn "$(command -v $tool)" "$sdk/upstream/emscripten/$tool"
  done
  ln -sfn "$EMSCRIPTEN_ROOT/cmake" "$sdk/upstream/emscripten/cmake"
}

configure_qt() {
  cmake -G Ninja -S "$1" -B "$2" \
    -DCMAKE_TOOLCHAIN_FILE="$EMSCRIPTEN_TOOLCHAIN" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${OPTIONS[@]}"
}
prepare_prefix() { make_sdk_stand_in; }

work=$cache/work-$key
export EMSDK=$prefix/emsdk
. "$root/packaging/cached-qt.sh"
build_cached_qt
