#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND with the Orca screen reader listening, inside headless-session.sh, in a
# Ukrainian session (uk_UA.UTF-8, the locale compiled into the run folder):
#   headless-session.sh orca-session.sh [--artifacts DIR] COMMAND [ARGS...]
# Speech goes through speech-dispatcher to a module that writes each utterance as one
# line "language|text" to $SPEECH_CAPTURE instead of a sound card; COMMAND gets
# SPEECH_CAPTURE and ORCA_DEBUG (Orca's debug log, written line by line, so that
# COMMAND can wait on what Orca has handled) in its environment. Everything is started
# and stopped by PID, and Orca's settings, data and home are private to the run.
#
# Orca's log is complete only when Orca stops cleanly. If it had to be killed, the run
# is tried once more with a fresh Orca (the first attempt's logs go to DIR/orca-attempt-1);
# if that Orca has to be killed too, the entry fails.
set -u
ARTIFACTS=
if [ "${1:-}" = --artifacts ]; then ARTIFACTS=$2; shift 2; fi
[ $# -gt 0 ] || { echo "usage: $0 [--artifacts DIR] COMMAND [ARGS...]" >&2; exit 2; }

for tool in orca speech-dispatcher espeak-ng localedef; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (tools/test-packages.txt)" >&2; exit 1; }
done
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
  { echo "speech-dispatcher's espeak-ng module is missing (speech-dispatcher-espeak-ng)" >&2; exit 1; }
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  # Orca refuses to start beside another Orca of the same user.
  echo "another Orca of this user is running; stop it, or run this in a PID namespace of" \
       "its own (unshare -pf --mount-proc)" >&2
  exit 1
fi

D=$XDG_RUNTIME_DIR/orca
mkdir -p "$D/prefs" "$D/sd/modules" "$D/home" "$D/bin"
export HOME=$D/home XDG_DATA_HOME=$D/data
export SPEECHD_CMD=/bin/false  # a speech client must never start a server of its own
export SPEECH_CAPTURE=$D/spoken.txt ORCA_DEBUG=$D/orca.debug

# The Ukrainian locale, compiled here: nothing of the system is touched.
export LOCPATH=$D/locale
mkdir -p "$LOCPATH"
localedef -i uk_UA -f UTF-8 "$LOCPATH/uk_UA.UTF-8" ||
  { echo "cannot compile the uk_UA.UTF-8 locale (package locales)" >&2; exit 1; }
export LANG=uk_UA.UTF-8
unset LANGUAGE LC_ALL
# The voice a pupil hears: espeak-ng must speak Ukrainian.
espeak-ng -v uk -w "$D/voice-check.wav" "Маса, кг" && [ -s "$D/voice-check.wav" ] ||
  { echo "espeak-ng has no Ukrainian voice" >&2; exit 1; }

# Orca itself, with its debug log opened line-buffered instead of in blocks. The file is
# named orca so that Orca's own check for another instance sees it.
cat >"$D/bin/orca" <<'PY'
#!/usr/bin/python3
import builtins, os, runpy, sys
_open = builtins.open
def _by_line(file, mode="r", buffering=-1, *args, **kwargs):
    if file == os.environ["ORCA_DEBUG"] and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _by_line
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
PY
chmod +x "$D/bin/orca"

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
ORCA_KILLED=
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
cleanup() {  # newest first (COMMAND, Orca, speech-dispatcher): TERM, then KILL after 10 s
  local i j
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
    kill -TERM "${PIDS[i]}" 2>/dev/null
    [ "${PIDS[i]}" = "$ORCA_PID" ] && wake_orca
    for j in $(seq 500); do gone "${PIDS[i]}" && break; sleep 0.02; done
    if ! gone "${PIDS[i]}"; then
      kill -KILL "${PIDS[i]}"; echo "pid ${PIDS[i]} needed SIGKILL" >&2
      [ "${PIDS[i]}" = "$ORCA_PID" ] && ORCA_KILLED=1
    fi
  done
  PIDS=()
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# One attempt: speech-dispatcher, Orca, COMMAND; stops them all. Sets RC and ORCA_KILLED.
attempt() {
  ORCA_KILLED=
  rm -f "$ORCA_DEBUG" "$D"/sd.out "$D"/orca.out "$D"/speech-dispatcher.log
  : >"$SPEECH_CAPTURE"
  speech-dispatcher --run-single --timeout 0 --config-dir "$D/sd" --log-dir "$D" >"$D/sd.out" 2>&1 &
  PIDS+=($!)
  for i in $(seq 250); do [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break; sleep 0.02; done
  "$D/bin/orca" --user-prefs "$D/prefs" --debug-file="$ORCA_DEBUG" >"$D/orca.out" 2>&1 &
  ORCA_PID=$!
  PIDS+=($ORCA_PID)
  # Ready once it has said "Screen reader on."
  for i in $(seq 500); do [ -s "$SPEECH_CAPTURE" ] && break; sleep 0.02; done
  if [ ! -s "$SPEECH_CAPTURE" ]; then
    echo "Orca did not start:" >&2
    cat "$D/orca.out" "$D/sd.out" >&2
    RC=1
    cleanup
    return
  fi
  "$@" &
  PIDS+=($!)
  wait $!
  RC=$?
  cleanup
}

keep_logs() {  # keep_logs NAME: the attempt's speech and logs into the artifacts
  [ -n "$ARTIFACTS" ] || return 0
  mkdir -p "$ARTIFACTS/$1"
  cp -f "$SPEECH_CAPTURE" "$ORCA_DEBUG" "$D/orca.out" "$D/sd.out" "$ARTIFACTS/$1/" 2>/dev/null
  return 0
}

attempt "$@"
if [ -n "$ORCA_KILLED" ]; then
  echo "Orca had to be killed: its log is incomplete; the first attempt's logs are kept" \
       "in ${ARTIFACTS:-(no artifact folder)}/orca-attempt-1; trying once more" >&2
  keep_logs orca-attempt-1
  attempt "$@"
  if [ -n "$ORCA_KILLED" ]; then
    echo "Orca had to be killed again: failing" >&2
    keep_logs orca-attempt-2
    exit 1
  fi
fi
keep_logs orca-last
# Every captured utterance must be one that Orca logged as spoken, in the same order:
# the text it handed to speech-dispatcher (with the names it gives some signs, such as
# "точка у центрі" for "·"), or the text it meant to speak. The log may hold more: speech
# cut short by the next key never reaches the module. A long text may reach it in pieces
# (and a text of several lines as several lines), and a lone character is logged as
# itself and spoken by its name ("space"). The texts are compared in Unicode's
# compatibility form: speech-dispatcher 0.12 (Debian 13) hands its module "t2" for "t₂".
if [ "$RC" = 0 ]; then
  /usr/bin/python3 - "$ORCA_DEBUG" "$SPEECH_CAPTURE" <<'PY' || RC=1
import html, re, sys, unicodedata
pattern = r" - SPEECH OUTPUT: '(.*)' ?[\[{]| - SPEECH DISPATCHER: Speaking '<speak>(.*)</speak>' ?$"
log = []
for m in re.finditer(pattern, open(sys.argv[1], errors="replace").read(), re.M):
    text = m.group(1) if m.group(1) is not None else html.unescape(re.sub(r"<[^>]*>", "", m.group(2)))
    log.append(unicodedata.normalize("NFKC", text))
# (the module cuts a long text into pieces of bytes, which may split a letter)
captured = [unicodedata.normalize("NFKC", line.rstrip("\n").split("|", 1)[-1].strip().strip("\ufffd"))
            for line in open(sys.argv[2], errors="replace")]
at = 0
for said in captured:
    while at < len(log) and said not in log[at] and len(log[at]) != 1:
        at += 1
    if at == len(log):
        sys.exit(f"the speech capture holds {said!r}, which Orca did not log as spoken (at that point)")
    if len(log[at]) == 1:
        at += 1
PY
fi
exit $RC
