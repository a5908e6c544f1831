#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND inside a private headless desktop: Xvfb with a window manager, and on
# request the accessibility bus; every process started and stopped by PID.
# desktop-session.sh [--wm NAME] [--screen WxH] [--a11y] [--run-dir DIR] COMMAND [ARGS...]
#   --wm      openbox (default), xfwm4, metacity, kwin, icewm, or a Wayland compositor
#             nested in Xvfb with XWayland: weston, gnome (GNOME Shell) or plasma (KDE's
#             kwin_wayland). For those COMMAND's DISPLAY is XWayland's (with its
#             XAUTHORITY), WAYLAND_DISPLAY is set, and INPUT_DISPLAY names the Xvfb
#             through which keys and clicks reach the compositor's seat
#   --screen  the X screen's size, 1024x768 by default
#   --a11y    a session bus with the AT-SPI bus and registry (a session bus is also
#             started for the window managers that need one)
#   --run-dir where the private runtime folders go (default /tmp/plavlennia-e2e)
# -> COMMAND's exit code. HEADLESS_VERBOSE=1 logs the steps, HEADLESS_KEEP=1 keeps the
# runtime folder with the logs.
set -u
ARGS=("$@")   # kept for a second start (GNOME Shell, below)
WM=openbox SCREEN=1024x768 A11Y= BASE=/tmp/plavlennia-e2e
while [ $# -gt 0 ]; do
  case $1 in
    --wm) WM=$2; shift 2 ;;
    --screen) SCREEN=$2; shift 2 ;;
    --a11y) A11Y=1; shift ;;
    --run-dir) BASE=$2; shift 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--wm NAME] [--screen WxH] [--a11y] [--run-dir DIR] COMMAND..." >&2; exit 2; }
case $WM in openbox|xfwm4|metacity|kwin|icewm|weston|gnome|plasma) ;; *) echo "unknown window manager: $WM" >&2; exit 2 ;; esac
mkdir -p "$BASE"
RT=$(mktemp -d "$(realpath "$BASE")/rt.XXXXXX") && chmod 700 "$RT"
# keep every file the stack writes (bus sockets, dconf, the WM's settings, Qt) inside $RT
export XDG_RUNTIME_DIR=$RT XDG_CACHE_HOME=$RT/cache XDG_CONFIG_HOME=$RT/config
mkdir -p "$XDG_CONFIG_HOME"
# the other window managers keep settings under HOME as well
[ "$WM" = openbox ] || { export HOME=$RT/home; mkdir -p "$HOME"; }
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY INPUT_DISPLAY XAUTHORITY
HERE=$(dirname "$(realpath "$0")")
PIDS=()
XWAYLAND_NUMBER=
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
  # A compositor killed, or one that leaves them (KWin), leaves its X display's lock
  # and socket behind.
  if [ -n "$XWAYLAND_NUMBER" ]; then
    for n in "$XWAYLAND_NUMBER" $((XWAYLAND_NUMBER + 1)); do
      p=$(tr -dc 0-9 2>/dev/null <"/tmp/.X$n-lock")
      if [ -n "$p" ] && gone "$p"; then rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"; fi
    done
  fi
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
wm_ready() {   # the window manager's check window exists and carries its name
  # Bounded: an XWayland whose compositor hangs accepts the connection and never answers.
  local w; w=$(timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK | grep -o '0x[0-9a-f]*') || return 1
  timeout 5 xprop -id "$w" _NET_WM_NAME | grep -q '='
}
# 1. X server. -noreset: the server must outlive its first client.
Xvfb -displayfd 3 -screen 0 "${SCREEN}x24" -nolisten tcp -noreset 3>"$RT/display" >"$RT/xvfb.log" 2>&1 &
PIDS+=($!)
wait_for 30000 grep -q . "$RT/display" || exit 1   # slow on a loaded machine
export DISPLAY=":$(head -1 "$RT/display")"
log "Xvfb on $DISPLAY"
# 2. private session bus as a direct child (--nofork); address arrives on fd 4
if [ -n "$A11Y" ] || [[ $WM == xfwm4 || $WM == metacity || $WM == kwin || $WM == gnome || $WM == plasma ]]; then
  dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$RT/bus" >"$RT/dbus.log" 2>&1 &
  PIDS+=($!)
  wait_for 10000 grep -q . "$RT/bus" || exit 1
  export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$RT/bus")
fi
# An X display number for a compositor's XWayland, and the one after it (GNOME takes
# both): free, and apart from the ones Xvfb takes from 0 up. Free means no lock file and
# no abstract socket of that name: a root with a /tmp of its own (a container) shares the
# abstract sockets of the machine's other X servers.
display_taken() {
  [ -e "/tmp/.X$1-lock" ] || grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}
free_display_pair() {
  local n i
  for i in $(seq 0 49); do
    n=$(( 200 + 2 * ( ($$ + i) % 50 ) ))
    display_taken "$n" || display_taken $((n + 1)) || { echo "$n"; return; }
  done
  return 1
}
# 3. window manager (or compositor), ready once it has announced itself
case $WM in
  openbox) openbox --sm-disable >"$RT/wm.log" 2>&1 & ;;
  xfwm4) xfwm4 --compositor=off --sm-client-disable >"$RT/wm.log" 2>&1 & ;;
  metacity) metacity --sm-disable --compositor=none >"$RT/wm.log" 2>&1 & ;;
  kwin)
    printf '[Compositing]\nEnabled=false\n' >"$XDG_CONFIG_HOME/kwinrc"
    # KWin 6 (Debian 13) takes its shortcuts, Alt+F4 among them, from the global
    # shortcut service, which a desktop session starts; KWin 5 has it inside.
    accel=/usr/lib/x86_64-linux-gnu/libexec/kglobalacceld
    if [ -x "$accel" ]; then
      "$accel" >"$RT/kglobalacceld.log" 2>&1 &
      PIDS+=($!)
    fi
    KWIN_COMPOSE=N kwin_x11 >"$RT/wm.log" 2>&1 & ;;
  icewm) icewm >"$RT/wm.log" 2>&1 & ;;
  weston)
    weston --backend=x11-backend.so --use-pixman --width="${SCREEN%x*}" --height="${SCREEN#*x}" \
      --socket=wl-plavlennia --idle-time=0 --xwayland --log="$RT/wm.log" >/dev/null 2>&1 & ;;
  gnome)
    # Nested in the Xvfb is how keys and clicks reach its seat (GNOME Shell 43 and 48
    # offer it): a GNOME Shell without that mode says so at once instead of timing out.
    gnome-shell --help 2>&1 | grep -q -- '--nested ' ||
      { echo "this GNOME Shell has no nested mode (--nested): its desktop cannot run in an Xvfb" >&2; exit 1; }
    # GNOME Shell leaves at once without a system bus (it asks logind for the seat): a
    # private bus stands in for it. Its Xwayland goes on a chosen display through the
    # compositor's own override, called from a preloaded library built here.
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$RT/system_bus" >"$RT/system-bus.log" 2>&1 &
    PIDS+=($!)
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$RT/system_bus
    wait_for 10000 test -S "$RT/system_bus" || exit 1
    gcc -shared -fPIC -o "$RT/mutter-display.so" "$HERE/mutter-display.c" -ldl || exit 1
    XWAYLAND_NUMBER=$(free_display_pair) || { echo "no free X display" >&2; exit 1; }
    export XDG_CURRENT_DESKTOP=GNOME   # its settings for GNOME sessions (modal dialogs attached…)
    # A session without GNOME's display manager warns, once per user, in a banner across
    # the top of the screen, that it cannot lock it: a click meant for a title bar there
    # landed on the banner. This user has been told already.
    mkdir -p "$HOME/.local/share/gnome-shell" && touch "$HOME/.local/share/gnome-shell/lock-warning-shown"
    MUTTER_X_DISPLAY=$XWAYLAND_NUMBER LD_PRELOAD=$RT/mutter-display.so \
      MUTTER_DEBUG_DUMMY_MODE_SPECS=$SCREEN \
      gnome-shell --wayland --nested --unsafe-mode --wayland-display wl-plavlennia >"$RT/wm.log" 2>&1 & ;;
  plasma)
    # The installed kwin_wayland carries a file capability that a container may not
    # grant (exec fails); a copy carries none. Its Xwayland's display is set up as KDE's
    # own launcher does, on a chosen number.
    cp "$(command -v kwin_wayland)" "$RT/kwin_wayland" || exit 1
    XWAYLAND_NUMBER=$(free_display_pair) || { echo "no free X display" >&2; exit 1; }
    export XDG_CURRENT_DESKTOP=KDE
    KWIN_COMPOSE=Q python3 "$HERE/xwayland-display.py" "$XWAYLAND_NUMBER" "$RT/xauthority" \
      "$RT/kwin_wayland" --x11-display "$DISPLAY" --width "${SCREEN%x*}" --height "${SCREEN#*x}" \
      --socket wl-plavlennia --no-lockscreen --xwayland >"$RT/wm.log" 2>&1 & ;;
esac
PIDS+=($!) WM_PID=$!
if [ "$WM" = weston ]; then
  wait_for 10000 grep -q 'xserver listening on display' "$RT/wm.log" || exit 1
  export INPUT_DISPLAY=$DISPLAY WAYLAND_DISPLAY=wl-plavlennia
  export DISPLAY=$(grep -o 'xserver listening on display :[0-9]*' "$RT/wm.log" | head -1 | grep -o ':[0-9]*')
  wait_for 10000 xprop -root _NET_SUPPORTING_WM_CHECK || exit 1   # the first X client starts XWayland
  # Weston's X11 seat moves its pointer by the difference from the last position it
  # saw, which it misses when its window is mapped before its seat is ready (a loaded
  # machine): pushed into one corner and then the other, the pointer is where the X
  # server's is from then on.
  DISPLAY=$INPUT_DISPLAY xdotool mousemove "${SCREEN%x*}" "${SCREEN#*x}" sleep 0.1 mousemove 0 0 sleep 0.1
elif [ "$WM" = gnome ] || [ "$WM" = plasma ]; then
  export INPUT_DISPLAY=$DISPLAY WAYLAND_DISPLAY=wl-plavlennia DISPLAY=:$XWAYLAND_NUMBER
  if [ "$WM" = gnome ]; then
    wait_for 60000 compgen -G "$RT/.mutter-Xwaylandauth.*" || { cat "$RT/wm.log" >&2; exit 1; }
    XAUTHORITY=$(compgen -G "$RT/.mutter-Xwaylandauth.*" | head -1)
  else
    XAUTHORITY=$RT/xauthority
  fi
  export XAUTHORITY
  if [ "$WM" = gnome ] && ! wait_for 45000 wm_ready; then
    # GNOME Shell 43 can hang for good at start-up: a process it spawns from its script
    # waits, between fork and exec, on a lock another of its threads held (seen: 1 start
    # in about 15 on a loaded machine). The desktop is started afresh, twice at most;
    # the program has not run yet.
    tries=${DESKTOP_SESSION_RESTARTS:-0}
    [ "$tries" -lt 2 ] || { cat "$RT/wm.log" >&2; exit 1; }
    echo "GNOME Shell did not come up within 45 s: starting the desktop again" >&2
    pkill -KILL -P "$WM_PID" 2>/dev/null
    cleanup
    trap - EXIT
    DESKTOP_SESSION_RESTARTS=$((tries + 1)) exec "$0" "${ARGS[@]}"
  fi
  wait_for 60000 wm_ready || { cat "$RT/wm.log" >&2; exit 1; }
  if [ "$WM" = gnome ]; then
    # It starts in the overview, as a fresh session does; a pupil's desktop shows windows.
    shell_says() {   # shell_says EXPRESSION: GNOME Shell's script finds it true
      gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" | grep -q "'true'"
    }
    wait_for 30000 shell_says '!Main.layoutManager._startingUp' || exit 1
    shell_says 'Main.overview.hide(); true'
    wait_for 10000 shell_says '!Main.overview.visible' || exit 1
  fi
else
  wait_for 60000 wm_ready || { cat "$RT/wm.log" >&2; exit 1; }   # slow on a loaded machine
fi
log "$WM ready"
# 4. AT-SPI bus launcher, ours (not D-Bus-activated). --a11y=1 => IsEnabled=true => Qt turns a11y on
if [ -n "$A11Y" ]; then
  /usr/libexec/at-spi-bus-launcher ${HEADLESS_LAUNCHER_ARGS---launch-immediately --a11y=1} >"$RT/launcher.log" 2>&1 &
  LAUNCHER=$!
  PIDS+=($LAUNCHER)
  wait_for 10000 has_owner "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus || exit 1
  A11Y_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
  PIDS+=($(pgrep -P "$LAUNCHER"))      # the launcher's child: the a11y bus dbus-daemon
  # AT-SPI registry, ours too (else the a11y bus would activate one we hold no PID of)
  /usr/libexec/at-spi2-registryd >"$RT/registryd.log" 2>&1 &
  PIDS+=($!)
  wait_for 10000 has_owner "$A11Y_BUS" org.a11y.atspi.Registry || exit 1
fi
log "stack up"
# The window manager's process, for checks that hold it still (an X11 one only: a Wayland
# compositor also carries the keys and clicks).
export DESKTOP_WM=$WM DESKTOP_WM_PID=$WM_PID
"$@" &
PIDS+=($!)
wait $!; RC=$?
exit $RC
