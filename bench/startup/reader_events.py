# SPDX-License-Identifier: GPL-3.0-or-later
"""Counts the accessibility events a listening screen reader gets from the program
during its start-up, by type: a listener registered before the program starts, until
the program has sent nothing for 3 s. A figure, not a test.

Usage: reader_events.py PROGRAM
"""
import collections
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

counts = collections.Counter()
last_event = [time.monotonic()]
started = time.monotonic()
process = None


def heard(event):
    last_event[0] = time.monotonic()
    try:
        app = event.source.getApplication()
        pid = app.get_process_id() if app is not None else None
    except Exception:  # noqa: BLE001 - a node gone meanwhile
        pid = None
    if process and pid == process.pid:
        counts[event.type] += 1


def quiet_yet():
    now = time.monotonic()
    if now - last_event[0] > 3.0 and now - started > 5.0:
        pyatspi.Registry.stop()
        return False
    return True


pyatspi.Registry.registerEventListener(heard, "object:", "window:", "focus:")
process = subprocess.Popen([sys.argv[1]])
GLib.timeout_add(100, quiet_yet)
try:
    pyatspi.Registry.start()
finally:
    process.kill()
    process.wait()
print(f"events to a listening reader at start-up: {sum(counts.values())}")
for kind, n in counts.most_common():
    print(f"  {n:4d} {kind}")
