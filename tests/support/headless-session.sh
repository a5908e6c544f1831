#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND inside a private headless desktop: Xvfb, openbox, a session bus and the
# accessibility bus with its registry, all started and stopped by PID.
# headless-session.sh COMMAND [ARGS...]  -> COMMAND's exit code
exec "$(dirname "$0")/desktop-session.sh" --wm openbox --screen 1024x768 --a11y \
  --run-dir "${HEADLESS_BASE:-/tmp/plavlennia-e2e}" "$@"
