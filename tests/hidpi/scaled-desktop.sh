#!/bin/bash
# Runs COMMAND on a private 2048×1536 X desktop (Xvfb and openbox, started and stopped
# by PID): big enough for the windows at scale 2 to be placed as on a real screen.
# scaled-desktop.sh RUN_DIR COMMAND [ARGS...]  -> COMMAND's exit code
set -u
RT=$(mkdir -p "$1" && mktemp -d "$1/rt.XXXXXX") && chmod 700 "$RT"
shift
export XDG_RUNTIME_DIR=$RT XDG_CACHE_HOME=$RT/cache XDG_CONFIG_HOME=$RT/config
PIDS=()
cleanup() {
  for ((i=${#PIDS[@]}-1; i>=0; i--)); do kill -TERM "${PIDS[i]}" 2>/dev/null; wait "${PIDS[i]}" 2>/dev/null; done
  rm -rf "$RT"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
wait_for() {  # wait_for SECONDS CMD...
  local i
  for ((i = 0; i < $1 * 50; i++)); do "${@:2}" >/dev/null 2>&1 && return 0; sleep 0.02; done
  echo "timeout waiting for: ${*:2}" >&2; return 1
}
Xvfb -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp -noreset 3>"$RT/display" >"$RT/xvfb.log" 2>&1 &
PIDS+=($!)
wait_for 10 grep -q . "$RT/display" || exit 1
export DISPLAY=":$(head -1 "$RT/display")"
openbox --sm-disable >"$RT/openbox.log" 2>&1 &
PIDS+=($!)
wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || exit 1
"$@" &
PIDS+=($!)
wait $!
