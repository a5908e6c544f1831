#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside a desktop session (tests/support/desktop-session.sh): starts the program installed
# in a Debian root as the application menu does, by the Exec line of its desktop entry,
# checks its main window and closes it from the frame; it must end cleanly.
# The session's X socket folder must be bound into the root at /tmp/.X11-unix.
# Usage: start-installed.sh ROOT SCREENSHOT   (the main window is saved there as PNG)
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
COPY=$1 SCREENSHOT=$2
CHROOT_PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
LOG=$XDG_RUNTIME_DIR/program.log

wait_until() {   # wait_until SECONDS COMMAND...: polls every 50 ms
  local end=$(( $(date +%s) + $1 )); shift
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s)" -lt "$end" ] || return 1
    sleep 0.05
  done
}

ENTRY=$COPY/usr/share/applications/plavlennia.desktop
entry_value() { sed -n "s/^$1=//p" "$ENTRY" | head -1; }
EXEC=$(entry_value Exec | cut -d' ' -f1)
[ "$(chroot "$COPY" /usr/bin/env -i PATH=$CHROOT_PATH sh -c "command -v '$EXEC'")" = /usr/bin/plavlennia ] \
  || fail "Exec=$EXEC does not start /usr/bin/plavlennia"
chroot "$COPY" /usr/bin/env -i HOME=/root PATH=$CHROOT_PATH LANG=C.UTF-8 \
  DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime "$EXEC" >"$LOG" 2>&1 &
PROGRAM=$!
main_window() {   # the visible window of the program titled as its main window
  local id
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM" 2>/dev/null); do
    # compared here: xdotool's own name search misses Cyrillic titles
    [ "$(xdotool getwindowname "$id")" = "Зелвара" ] && { echo "$id"; return 0; }
  done
  return 1
}
wait_until 30 main_window || { cat "$LOG"; fail "no main window within 30 s"; }
MAIN=$(main_window)
echo "the installed program's main window is up"
# the frame drawn before the picture is taken
wait_until 5 sh -c "xprop -id $MAIN _NET_FRAME_EXTENTS | grep -q ,"
import -window "$MAIN" "$SCREENSHOT"
# Task bars group the window under the entry by its class.
WM_CLASS=$(xprop -id "$MAIN" WM_CLASS)
[[ $WM_CLASS == *"\"$(entry_value StartupWMClass)\""* ]] || fail "WM_CLASS is $WM_CLASS"
xprop -id "$MAIN" _NET_WM_ICON | grep -q '_NET_WM_ICON(CARDINAL)' || fail "no window icon"
# Closing the main window from its frame ends the program cleanly.
xdotool windowactivate --sync "$MAIN"
xdotool key alt+F4
program_gone() { local s; s=$(ps -o stat= -p "$PROGRAM"); [ -z "$s" ] || [[ $s == Z* ]]; }
if ! wait_until 10 program_gone; then
  cat "$LOG"
  main_window >/dev/null && echo "its main window is still shown; active: $(xdotool getactivewindow 2>&1), main: $MAIN"
  fail "the program did not end on alt+F4"
fi
rc=0
wait "$PROGRAM" || rc=$?
[ "$rc" -eq 0 ] || { cat "$LOG"; fail "the program ended with $rc"; }
echo "main window \"Зелвара\" shown and closed cleanly"
