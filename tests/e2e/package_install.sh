#!/bin/bash
# Builds the .deb from a built tree, installs it on this machine, starts the installed
# program on a headless desktop, and removes the package again.
# Usage: package_install.sh BUILD_DIR ARTIFACT_DIR   (needs root or password-less sudo)
set -euo pipefail
BUILD=$(realpath "$1")
ARTIFACTS=$2
HERE=$(dirname "$(realpath "$0")")
APP_ID=ua.plavlennia.Plavlennia
SUDO=
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || { echo "skipped: installing a package needs root"; exit 77; }
  SUDO=sudo
fi
fail() { echo "FAIL: $*" >&2; exit 1; }
ms() { echo $(( $(date +%s%N) / 1000000 )); }

# One package test at a time on this machine, whichever build folder it runs from.
exec 9>/tmp/plavlennia-package-test.lock
flock -w 600 9 || fail "another package test holds the lock"

OUT=$(mktemp -d "$BUILD/package-test.XXXXXX")
removed=
cleanup() {
  [ -n "$removed" ] || $SUDO apt-get remove --purge -y -qq -o DPkg::Lock::Timeout=300 plavlennia >/dev/null 2>&1 || true
  rm -rf "$OUT"
}
trap cleanup EXIT

cpack -G DEB -B "$OUT" --config "$BUILD/CPackConfig.cmake" >"$OUT/cpack.log" 2>&1 \
  || { cat "$OUT/cpack.log"; fail "cpack"; }
DEB=$(ls "$OUT"/plavlennia_*.deb)
echo "package: $(basename "$DEB"), $(stat -c %s "$DEB") bytes"

# The dependencies come from the linked libraries, not from a hand-written list.
DEPENDS=$(dpkg-deb -f "$DEB" Depends)
echo "depends: $DEPENDS"
for lib in libqt6widgets6 libfontconfig1 libc6 libstdc++6; do
  [[ $DEPENDS == *"$lib "* || $DEPENDS == *"$lib" ]] || fail "Depends lacks $lib"
done
# The pictures are drawn at build time: the program reads no SVG and needs no Qt Svg.
[[ $DEPENDS != *libqt6svg6* ]] || fail "Depends has libqt6svg6"
dpkg-deb -c "$DEB" | awk '{print $6}' >"$OUT/files"
for f in ./usr/bin/plavlennia ./usr/share/applications/plavlennia.desktop \
         ./usr/share/metainfo/$APP_ID.metainfo.xml; do
  grep -qx "$f" "$OUT/files" || fail "$f not in the package"
done

t0=$(ms)
$SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$DEB" >"$OUT/install.log" 2>&1 \
  || { cat "$OUT/install.log"; fail "install"; }
echo "install: $(( $(ms) - t0 )) ms"

for size in 32 48 64 128 256; do
  icon=/usr/share/icons/hicolor/${size}x${size}/apps/plavlennia.png
  [ "$(/usr/bin/identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "$icon"
done

HEADLESS_BASE=$OUT "$HERE/headless-session.sh" /usr/bin/python3 "$HERE/installed_program.py" \
  /usr/bin/plavlennia /usr/share/applications/plavlennia.desktop "$ARTIFACTS"

t0=$(ms)
$SUDO apt-get remove --purge -y -qq -o DPkg::Lock::Timeout=300 plavlennia >/dev/null
removed=1
echo "remove: $(( $(ms) - t0 )) ms"
[ ! -e /usr/bin/plavlennia ] || fail "/usr/bin/plavlennia left behind"
[ ! -e /usr/share/applications/plavlennia.desktop ] || fail "desktop entry left behind"
echo "package test passed"
