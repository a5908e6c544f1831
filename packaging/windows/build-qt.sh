#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static Qt for 64-bit Windows (MinGW-w64, posix threads) from Debian's own
# qt6-base source package, with only what the program uses, and prints the folder it is
# installed in. The result is cached outside the clone, keyed by the Qt source version,
# the compiler version and the configure options: a second run on the same machine
# only prints the folder. The cold build takes about 70 CPU-minutes.
#   usage: build-qt.sh            (prints the Qt prefix on its last line)
#   PLAVLENNIA_CACHE overrides the cache folder (default /var/cache/plavlennia as root,
#   ~/.cache/plavlennia otherwise).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

"$root/tools/packages.sh" g++-mingw-w64-x86-64-posix mingw-w64-tools qt6-base-dev-tools \
  cmake ninja-build dpkg-dev >&2
# Qt for Windows is built with this system's Qt host tools (moc, rcc, uic), so from the
# very source they were built from: 6.4.2 on Debian 12, 6.8.2 on Debian 13.
QT_SOURCE_VERSION=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
QT_SOURCE_SUITE=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")

if [ "$(id -u)" -eq 0 ]; then default_cache=/var/cache/plavlennia
else default_cache=${XDG_CACHE_HOME:-$HOME/.cache}/plavlennia; fi
cache=${PLAVLENNIA_CACHE:-$default_cache}/qt-windows
mkdir -p "$cache"

# The toolchain Qt is built with lives here, not in a shared file, so that an edit to
# the program's own toolchain never throws away an hour of Qt build.
read -r -d '' TOOLCHAIN <<'EOF' || true
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER /usr/bin/x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER /usr/bin/x86_64-w64-mingw32-windres)
set(CMAKE_AR /usr/bin/x86_64-w64-mingw32-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/x86_64-w64-mingw32-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# Core, Gui, Widgets and the Windows platform and style plugins; everything else off.
# OpenGL goes off as an input (a feature switch leaves dynamic GL half on), tablets off
# because Debian's source drops the Windows tablet code, Direct2D left at its default
# (off breaks the DirectWrite font database at link time).
OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DINPUT_opengl=no -DFEATURE_tabletevent=OFF
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_testlib=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
)
compiler=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
key=$(printf '%s\n' "$QT_SOURCE_VERSION" "$compiler" "${OPTIONS[@]}" "$TOOLCHAIN" |
  sha256sum | cut -c1-16)
prefix=$cache/qt-${QT_SOURCE_VERSION}_mingw-${compiler}_$key

configure_qt() {
  cmake -G Ninja -S "$1" -B "$2" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${OPTIONS[@]}"
}
# Qt's own toolchain file names this one by its path, so it stays in the prefix.
prepare_prefix() { printf '%s\n' "$TOOLCHAIN" >"$prefix/mingw-toolchain.cmake"; }

work=$cache/work-$key
. "$root/packaging/cached-qt.sh"
build_cached_qt
