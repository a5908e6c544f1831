#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND with a private 64-bit Wine prefix, inside a desktop session (DISPLAY set).
#   usage: wine-session.sh PREFIX_DIR COMMAND [ARGS...]
# The prefix is made on first use and kept for the next run (made anew when this script
# changes). Debian's Wine does not find the fonts of fonts-wine by itself, so they are
# installed into the prefix as Windows installs a font: the file in its Fonts folder and
# its name in the registry's list of fonts. GDI finds a font by the file alone;
# DirectWrite, Qt 6.8's font database, only through that list, and without it the
# system font (Tahoma) is missing and its texts come out in a serif face of the host's.
# Typing Cyrillic needs the Ukrainian layout beside the US one before Wine starts.
# Wine's server is stopped at the end, so that nothing of the run stays behind.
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

# Each TrueType file under its full name; of two files with one name the first.
register_fonts() {
  local list=$WINEPREFIX/fonts.reg font name
  local -A taken=()
  printf '%s\r\n\r\n%s\r\n' 'Windows Registry Editor Version 5.00' \
    '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]' >"$list"
  for font in /usr/share/wine/fonts/*.ttf; do
    name=$(fc-scan --format '%{fullname[0]}' "$font")
    [ -n "$name" ] && [ -z "${taken[${name,,}]:-}" ] || continue
    taken[${name,,}]=1
    printf '"%s (TrueType)"="%s"\r\n' "$name" "$(basename "$font")" >>"$list"
  done
  wine regedit /S "$list"
  wineserver -w
}

recipe=$(sha256sum <"$0" | cut -c1-16)
if [ "$(cat "$WINEPREFIX/.ready" 2>/dev/null)" != "$recipe" ]; then
  rm -rf "$WINEPREFIX"
  wineboot -i >"$WINEPREFIX.log" 2>&1 || { cat "$WINEPREFIX.log"; exit 1; }
  wineserver -w
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  register_fonts
  echo "$recipe" >"$WINEPREFIX/.ready"
fi
setxkbmap -layout us,ua
"$@"
