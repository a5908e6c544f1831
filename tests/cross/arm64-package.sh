#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the whole program for arm64 against a Debian arm64 root, makes
# plavlennia_2.0_arm64.deb, checks it, and starts the arm64 program under qemu on a
# headless desktop until its main window is shown.
#   usage: arm64-package.sh WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mkdir -p "$1" && cd "$1" && pwd)
. "$root/tools/compiler-cache.sh" "$root"
# The arm64 root is kept with the compiler cache, outside the clone: a clean clone on
# this machine neither downloads it again nor misses the cache for its changed path.
export PLAVLENNIA_ARM64_SYSROOT=$PLAVLENNIA_CACHE/arm64-sysroot
mkdir -p "$PLAVLENNIA_CACHE"
flock "$PLAVLENNIA_CACHE/arm64-sysroot.lock" "$root/packaging/arm64/make-sysroot.sh" "$PLAVLENNIA_ARM64_SYSROOT"

build=$work/program
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/tools/toolchains/aarch64-linux-gnu-sysroot.cmake" \
  -DCMAKE_C_COMPILER_LAUNCHER="$COMPILER_LAUNCHER" -DCMAKE_CXX_COMPILER_LAUNCHER="$COMPILER_LAUNCHER" \
  -DPLAVLENNIA_TESTS=OFF -DPLAVLENNIA_BENCH=OFF >/dev/null
cmake --build "$build" >"$work/build.log" 2>&1 || { tail -50 "$work/build.log"; exit 1; }
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }

deb=$build/plavlennia_2.0_arm64.deb
[ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || { echo "not an arm64 package"; exit 1; }
contents=$work/contents
rm -rf "$contents" && dpkg-deb -x "$deb" "$contents"
file -b "$contents/usr/bin/plavlennia" | grep -q "ARM aarch64" || {
  echo "usr/bin/plavlennia is not an arm64 program"
  exit 1
}
echo "built $deb"

# The packaged program under qemu, on a headless desktop of its own.
exec "$here/../support/desktop-session.sh" --wm openbox --screen 1280x1024 --run-dir "$work/sessions" \
  "$here/qemu-main-window.sh" "$contents/usr/bin/plavlennia"
