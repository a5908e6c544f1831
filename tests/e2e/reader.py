# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen-reader tests share: waiting on the accessibility tree, finding the
program and its nodes over AT-SPI, and reading a node's text, as a screen reader does."""
import time

import pyatspi


def wait_for(what, predicate, timeout=15.0, step=0.02):
    """Polls until the predicate gives something; a node that goes away while it is
    looked at counts as not there yet."""
    end = time.monotonic() + timeout
    while True:
        try:
            result = predicate()
        except Exception:
            result = None
        if result:
            return result
        if time.monotonic() > end:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(step)


def app_by_pid(pid):
    return next((a for a in pyatspi.Registry.getDesktop(0) if a and a.get_process_id() == pid), None)


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRole() == role and a.name == name)


def text_of(accessible):
    t = accessible.queryText()
    return t.getText(0, t.characterCount)
