#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND with the Orca screen reader listening, inside headless-session.sh:
#   headless-session.sh orca-session.sh COMMAND [ARGS...]  -> COMMAND's exit code
# Speech goes through speech-dispatcher to a module that writes each utterance as one
# line "language|text" to $SPEECH_CAPTURE instead of a sound card; COMMAND gets
# SPEECH_CAPTURE and ORCA_DEBUG (Orca's debug log, complete once Orca has stopped) in
# its environment. Everything is started and stopped by PID, and Orca's settings, data
# and home are private to the run.
set -u
D=$XDG_RUNTIME_DIR/orca
mkdir -p "$D/prefs" "$D/sd/modules" "$D/home"
export HOME=$D/home XDG_DATA_HOME=$D/data
export SPEECHD_CMD=/bin/false  # a speech client must never start a server of its own
export SPEECH_CAPTURE=$D/spoken.txt ORCA_DEBUG=$D/orca.debug
: >"$SPEECH_CAPTURE"

for tool in orca speech-dispatcher; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (tools/test-packages.txt)" >&2; exit 1; }
done
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  # Orca refuses to start beside another Orca of the same user.
  echo "another Orca of this user is running; stop it, or run this in a PID namespace of" \
       "its own (unshare -pf --mount-proc)" >&2
  exit 1
fi

# Speech on, braille, sounds and key echo off; the default profile.
P='["Default", "default"]'
cat >"$D/prefs/user-settings.conf" <<JSON
{"general": {"enableSpeech": true, "enableBraille": false, "enableSound": false,
  "enableKeyEcho": false, "profile": $P, "activeProfile": $P, "startingProfile": $P},
 "profiles": {"default": {"profile": $P, "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
JSON
# No sound card: the null ALSA device, and the capture module as the only voice.
printf '%s\n' 'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' \
  'AddModule "capture" "sd_generic" "capture.conf"' 'DefaultModule capture' >"$D/sd/speechd.conf"
# The module runs this command per utterance; $DATA may appear only once in it.
cat >"$D/sd/modules/capture.conf" <<'CONF'
GenericExecuteSynth "printf '%s|%s\\n' \'$LANGUAGE\' \'$DATA\' >> \"$SPEECH_CAPTURE\""
GenericLanguage "c" "c" "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "uk" "uk" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "uk" "MALE1" "uk"
CONF

PIDS=()
ORCA_PID=
gone() { local s; s=$(ps -o stat= -p "$1" 2>/dev/null); [ -z "$s" ] || [[ $s == Z* ]]; }
wake_orca() {  # Orca acts on TERM only when an accessibility event arrives: send a harmless one
  timeout 5 /usr/bin/python3 -c '
import subprocess
from gi.repository import Gio, GLib
a = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"], capture_output=True, text=True).stdout.strip()
c = Gio.DBusConnection.new_for_address_sync(a, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                                            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
c.emit_signal(None, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Event.Object", "PropertyChange",
              GLib.Variant("(siiva{sv})", ("accessible-name", 0, 0, GLib.Variant("s", ""), {})))
c.flush_sync(None)' 2>/dev/null
}
ORCA_STOPPED_CLEANLY=
cleanup() {  # newest first (COMMAND, Orca, speech-dispatcher): TERM, then KILL after 10 s
  local i j
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
    kill -TERM "${PIDS[i]}" 2>/dev/null
    [ "${PIDS[i]}" = "$ORCA_PID" ] && wake_orca
    for j in $(seq 500); do gone "${PIDS[i]}" && break; sleep 0.02; done
    if gone "${PIDS[i]}"; then
      [ "${PIDS[i]}" = "$ORCA_PID" ] && ORCA_STOPPED_CLEANLY=1
    else
      kill -KILL "${PIDS[i]}"; echo "pid ${PIDS[i]} needed SIGKILL" >&2
    fi
  done
  PIDS=()
}
trap cleanup EXIT
trap 'exit 130' INT TERM

speech-dispatcher --run-single --timeout 0 --config-dir "$D/sd" --log-dir "$D" >"$D/sd.out" 2>&1 &
PIDS+=($!)
for i in $(seq 250); do [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break; sleep 0.02; done
orca --user-prefs "$D/prefs" --debug-file="$ORCA_DEBUG" >"$D/orca.out" 2>&1 &
ORCA_PID=$!
PIDS+=($ORCA_PID)
# Ready once it has said "Screen reader on."
for i in $(seq 500); do [ -s "$SPEECH_CAPTURE" ] && break; sleep 0.02; done
if [ ! -s "$SPEECH_CAPTURE" ]; then
  echo "Orca did not start:" >&2
  cat "$D/orca.out" "$D/sd.out" >&2
  exit 1
fi
"$@" &
PIDS+=($!)
wait $!
RC=$?
cleanup
# Every captured utterance must be one that Orca logged as spoken, in the same order.
# The log may hold more: speech cut short by the next key never reaches the module. A
# lone character is logged as itself and spoken by its name ("space"). The log is
# complete only after a clean exit.
if [ "$RC" = 0 ] && [ -n "$ORCA_STOPPED_CLEANLY" ]; then
  /usr/bin/python3 - "$ORCA_DEBUG" "$SPEECH_CAPTURE" <<'PY' || RC=1
import re, sys
log = [m.group(1) for m in re.finditer(r" - SPEECH OUTPUT: '(.*)' ?[\[{]", open(sys.argv[1], errors="replace").read())]
captured = [line.rstrip("\n").split("|", 1)[-1] for line in open(sys.argv[2], errors="replace")]
logged = iter(log)
for said in captured:
    if not any(said == text or len(text) == 1 for text in logged):
        sys.exit(f"the speech capture holds {said!r}, which Orca did not log as spoken (at that point)")
PY
elif [ "$RC" = 0 ]; then
  echo "Orca had to be killed: its log is incomplete, the capture was not compared with it" >&2
fi
exit $RC
