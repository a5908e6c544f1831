#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND with a private 64-bit Wine prefix, inside a desktop session (DISPLAY set).
#   usage: wine-session.sh PREFIX_DIR COMMAND [ARGS...]
# The prefix is made on first use and kept for the next run. Debian's Wine does not find
# the fonts of fonts-wine by itself, so they are copied into the prefix; typing Cyrillic
# needs the Ukrainian layout beside the US one before Wine starts. Wine's server is
# stopped at the end, so that nothing of the run stays behind.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 PREFIX_DIR COMMAND [ARGS...]" >&2; exit 2; }
mkdir -p "$1"
export WINEPREFIX=$(cd "$1" && pwd)/prefix
shift
export WINEDEBUG=-all WINEARCH=win64
# No .NET or HTML engine to install, and no desktop menu entries for Start-menu links.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

stop() { wineserver -k 2>/dev/null || true; }
trap stop EXIT

if [ ! -f "$WINEPREFIX/.ready" ]; then
  rm -rf "$WINEPREFIX"
  wineboot -i >"$WINEPREFIX.log" 2>&1 || { cat "$WINEPREFIX.log"; exit 1; }
  wineserver -w
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  touch "$WINEPREFIX/.ready"
fi
setxkbmap -layout us,ua
"$@"
