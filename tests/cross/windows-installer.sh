#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, as a school network runs it: silently installed under
# Program Files with its Start-menu entry and its entry in the list of programs (with
# publisher and size), and no desktop shortcut unless /DESKTOP asks for one; the
# installed program starts and shows its main window; the silent uninstaller takes
# everything away again. Runs inside wine-session.sh in a desktop session.
#   usage: windows-installer.sh INSTALLER
set -uo pipefail
installer=$1
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Плавлення"
link="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Плавлення.lnk"
desktop_link="$drive/users/Public/Desktop/Плавлення.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\plavlennia'
failures=0
check() {  # check MESSAGE COMMAND...
  local message=$1
  shift
  if "$@"; then echo "ok: $message"; else echo "FAIL: $message"; failures=$((failures + 1)); fi
}
# (Wine's reg prints Cyrillic as question marks: the ASCII value is read.)
registered() { wine reg query "$key" /v QuietUninstallString 2>/dev/null | grep -q 'uninstall.exe" /S'; }
unregistered() { ! registered; }
has_publisher() { wine reg query "$key" /v Publisher 2>/dev/null | grep -q 'Publisher *REG_SZ *.'; }
# the installed size in KiB: the program alone is several MB
sized() {
  local kib
  kib=$(wine reg query "$key" /v EstimatedSize 2>/dev/null | sed -n 's/.*REG_DWORD *//p' | tr -d '\r')
  [ -n "$kib" ] && [ $((kib)) -gt 1000 ] || { echo "  EstimatedSize: '$kib'"; return 1; }
}
window_titled() {
  local wid
  for wid in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    [ "$(xdotool getwindowname "$wid" 2>/dev/null)" = "$1" ] && return 0
  done
  return 1
}

# A copy of an earlier run would make the checks below pass without this installer.
rm -rf "$folder" "$link" "$desktop_link"
wine reg delete "$key" /f >/dev/null 2>&1

wine "$installer" /S
wineserver -w
check "the program under Program Files" test -f "$folder/plavlennia.exe"
check "the uninstaller beside it" test -f "$folder/uninstall.exe"
check "the Start-menu entry Плавлення" test -f "$link"
check "the entry in the list of programs" registered
check "its publisher in the list of programs" has_publisher
check "its size in the list of programs" sized
check "no desktop shortcut unless asked for" test ! -e "$desktop_link"

start=$(date +%s.%N)
wine "C:\\Program Files\\Плавлення\\plavlennia.exe" &
program=$!
shown=''
for _ in $(seq 600); do
  if window_titled 'Зелвара'; then shown=1; break; fi
  sleep 0.1
done
check "the installed program shows its main window" test -n "$shown"
[ -n "$shown" ] && awk -v s="$start" -v e="$(date +%s.%N)" \
  'BEGIN { printf "installed program: main window %.1f s after the start\n", e - s }'
wmctrl -c 'Зелвара'
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
check "the program ends with its main window" bash -c "! kill -0 $program 2>/dev/null"
kill "$program" 2>/dev/null
wineserver -w

wine "C:\\Program Files\\Плавлення\\uninstall.exe" /S
wineserver -w  # the uninstaller runs on from a copy of itself
check "the uninstaller removes the program's folder" test ! -e "$folder"
check "the uninstaller removes the Start-menu entry" test ! -e "$link"
check "the uninstaller removes the entry in the list of programs" unregistered

wine "$installer" /S /DESKTOP
wineserver -w
check "the desktop shortcut with /DESKTOP" test -f "$desktop_link"
wine "C:\\Program Files\\Плавлення\\uninstall.exe" /S
wineserver -w
check "the uninstaller removes the desktop shortcut" test ! -e "$desktop_link"
check "the uninstaller removes the program's folder again" test ! -e "$folder"

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
echo "the installer: every check passed"
