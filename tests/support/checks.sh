# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell checks: `check MESSAGE COMMAND...` runs the command and prints
# "ok: MESSAGE" or "FAIL: MESSAGE", counting the failures in `failures`.
failures=0
check() {
  local message=$1
  shift
  if "$@"; then echo "ok: $message"; else echo "FAIL: $message"; failures=$((failures + 1)); fi
}
