#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside a desktop session (tests/support/desktop-session.sh): starts an arm64 build of the
# program under qemu against the arm64 root PLAVLENNIA_ARM64_SYSROOT and waits, at most
# 120 s, until its main window is shown.
# Usage: qemu-main-window.sh PROGRAM
set -euo pipefail
program=$1
log=$XDG_RUNTIME_DIR/program.log
export QT_QPA_PLATFORM=xcb QEMU_LD_PREFIX=$PLAVLENNIA_ARM64_SYSROOT
export QT_PLUGIN_PATH=$PLAVLENNIA_ARM64_SYSROOT/usr/lib/aarch64-linux-gnu/qt6/plugins
start=$(date +%s.%N)
qemu-aarch64 "$program" >"$log" 2>&1 &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
for _ in $(seq 1200); do
  if xdotool search --onlyvisible --pid "$program_pid" >/dev/null 2>&1; then
    awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "arm64 program under qemu: main window shown after %.1f s\n", e - s }'
    exit 0
  fi
  kill -0 "$program_pid" 2>/dev/null || { cat "$log"; echo "the program ended"; exit 1; }
  sleep 0.1
done
cat "$log"
echo "no window within 120 s"
exit 1
