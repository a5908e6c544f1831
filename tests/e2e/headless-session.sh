#!/bin/bash
# Runs COMMAND inside a private headless desktop: Xvfb, openbox, a session bus and the
# accessibility bus with its registry, all started and stopped by PID.
# headless-session.sh COMMAND [ARGS...]  -> COMMAND's exit code
set -u
BASE=${HEADLESS_BASE:-/tmp/plavlennia-e2e}
mkdir -p "$BASE"
RT=$(mktemp -d "$BASE/rt.XXXXXX") && chmod 700 "$RT"
# keep every file the stack writes (a11y bus socket, dconf, openbox, Qt) inside $RT
export XDG_RUNTIME_DIR=$RT XDG_CACHE_HOME=$RT/cache XDG_CONFIG_HOME=$RT/config
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
PIDS=()
ms() { echo $(( $(date +%s%N) / 1000000 )); }
T0=$(ms)
log() { [ -n "${HEADLESS_VERBOSE:-}" ] && echo "[$(( $(ms) - T0 )) ms] $*" >&2; return 0; }
gone() { local s; s=$(ps -o stat= -p "$1" 2>/dev/null); [ -z "$s" ] || [[ $s == Z* ]]; }  # zombie = gone
cleanup() {   # TERM the command first, then all helpers at once; KILL whatever is left after 2 s
  local p i left=()
  [ ${#PIDS[@]} -gt 0 ] || { rm -rf "$RT"; return; }
  kill -TERM "${PIDS[-1]}" 2>/dev/null
  for i in $(seq 100); do gone "${PIDS[-1]}" && break; sleep 0.02; done
  for ((i=${#PIDS[@]}-2; i>=0; i--)); do kill -TERM "${PIDS[i]}" 2>/dev/null; done
  for i in $(seq 100); do
    left=(); for p in "${PIDS[@]}"; do gone "$p" || left+=("$p"); done
    [ ${#left[@]} -eq 0 ] && break; sleep 0.02
  done
  for p in ${left[@]+"${left[@]}"}; do kill -KILL "$p" 2>/dev/null; echo "pid $p needed SIGKILL" >&2; done
  [ -n "${HEADLESS_KEEP:-}" ] || rm -rf "$RT"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
wait_for() {   # wait_for TIMEOUT_MS CMD... : poll every 20 ms
  local deadline=$(( $(ms) + $1 )); shift
  until "$@" >/dev/null 2>&1; do
    (( $(ms) > deadline )) && { echo "timeout waiting for: $*" >&2; return 1; }
    sleep 0.02
  done
}
has_owner() {  # has_owner BUS_ADDRESS NAME
  dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$2" | grep -q 'boolean true'
}
# 1. X server. -noreset is essential (pitfall 1).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$RT/display" >"$RT/xvfb.log" 2>&1 &
PIDS+=($!)
wait_for 10000 grep -q . "$RT/display" || exit 1
export DISPLAY=":$(head -1 "$RT/display")"
# 2. window manager: focus on click, _NET_ACTIVE_WINDOW for xdotool, decorations
openbox --sm-disable >"$RT/openbox.log" 2>&1 &
PIDS+=($!)
wait_for 10000 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || exit 1
# 3. private session bus as a direct child (--nofork); address arrives on fd 4
dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$RT/bus" >"$RT/dbus.log" 2>&1 &
PIDS+=($!)
wait_for 10000 grep -q . "$RT/bus" || exit 1
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$RT/bus")
# 4. AT-SPI bus launcher, ours (not D-Bus-activated). --a11y=1 => IsEnabled=true => Qt turns a11y on
/usr/libexec/at-spi-bus-launcher ${HEADLESS_LAUNCHER_ARGS---launch-immediately --a11y=1} >"$RT/launcher.log" 2>&1 &
LAUNCHER=$!
PIDS+=($LAUNCHER)
wait_for 10000 has_owner "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus || exit 1
A11Y_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
PIDS+=($(pgrep -P "$LAUNCHER"))      # the launcher's child: the a11y bus dbus-daemon
# 5. AT-SPI registry, ours too (else the a11y bus would activate one we hold no PID of)
/usr/libexec/at-spi2-registryd >"$RT/registryd.log" 2>&1 &
PIDS+=($!)
wait_for 10000 has_owner "$A11Y_BUS" org.a11y.atspi.Registry || exit 1
log "stack up"
"$@" &
PIDS+=($!)
wait $!; RC=$?
exit $RC
