# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader that keeps what it learns hears of the windows built in idle
time after the main window, while it was already listening. Like Orca, this reader runs
the accessibility library's event loop (which makes the library keep each node's states
and update them from the program's events) and looks at every event's node as the event
arrives, from before the program starts. Then each of the nineteen windows is opened in
turn, and every node of it that the program itself calls showing and visible (read by a
fresh process that keeps nothing) must be showing and visible to this reader too, with
the same role and name: its radio buttons, pictures, buttons, labels and edit boxes.

Usage: reader_cache.py PROGRAM
       reader_cache.py --fresh PID TITLE   (the fresh reading of one window, as JSON)
"""
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import app_by_pid, find, shown_window as window  # noqa: E402


def seen(win):
    """Role and name of every node of the window that is showing and visible, in tree
    order."""
    nodes = []

    def walk(node):
        state = node.getState()
        if state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE):
            nodes.append([node.getRoleName(), node.name])
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                walk(child)

    walk(win)
    return nodes


if sys.argv[1] == "--fresh":
    print(json.dumps(seen(window(app_by_pid(int(sys.argv[2])), sys.argv[3]))))
    sys.exit(0)

PROGRAM = sys.argv[1]
failures = []
last_event = [time.monotonic()]
shown = []  # the windows whose "showing" the reader has handled, in that order


def heard(event):
    # Orca looks at an event's node as it handles the event; the library keeps what it
    # answers.
    last_event[0] = time.monotonic()
    try:
        event.source.getState()
        if event.source.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG) \
                and event.type == "object:state-changed:showing" and event.detail1:
            shown.append(event.source.name)
    except Exception:  # noqa: BLE001 - a node that has gone meanwhile
        pass


def until(what, predicate, timeout=15.0):
    """Lets the event loop run until the predicate gives something; returns it."""
    end = time.monotonic() + timeout
    while True:
        try:
            result = predicate()
        except Exception:  # noqa: BLE001 - a node that goes away while looked at
            result = None
        if result:
            return result
        if time.monotonic() > end:
            raise TimeoutError(f"timed out waiting for {what}")
        yield


def press(node, names=("Press", "Toggle", "click")):
    act = node.queryAction()
    offered = [act.getName(i) for i in range(act.nActions)]
    act.doAction(offered.index(next(n for n in names if n in offered)))


def compare(app, title, opened=True):
    """Once the reader has handled the window's showing (its controls' come first),
    what the reader keeps of the window against what the program answers."""
    if opened:
        yield from until(f"{title} shown to the reader", lambda: title in shown)
        shown.remove(title)
    win = yield from until(title, lambda: window(app, title))
    yield from until("the events that follow", lambda: time.monotonic() - last_event[0] > 0.3)
    fresh = json.loads(subprocess.run([sys.executable, __file__, "--fresh", str(process.pid), title],
                                      check=True, capture_output=True, text=True).stdout)
    kept = seen(win)
    missed = [node for node in fresh if node not in kept]
    if not fresh or missed:
        failures.append(title)
        print(f"FAIL: {title}: the reader takes these for not showing or not visible: {missed}"
              if fresh else f"FAIL: {title}: nothing showing", flush=True)
    return win


def lesson():
    app = yield from until("the program", lambda: app_by_pid(process.pid))
    main = yield from until("the main window", lambda: window(app, "Зелвара"))
    # The other windows are built one per idle turn after the main window's first paint,
    # each with its controls' names set, which readers hear of; then the events stop.
    yield from until("the windows built", lambda: time.monotonic() - last_event[0] > 2.0, 60)
    yield from compare(app, "Зелвара", opened=False)

    def from_menu(item, title):
        press(find(main, pyatspi.ROLE_MENU_ITEM, item))
        return compare(app, title)

    yield from from_menu('"Магічний трикутник"', "Магічний трикутник")
    yield from from_menu("Про програму", "Про програму")
    for choice, calculator in (("Знайти кількість теплоти Q", "Визначення кількості теплоти"),
                               ("Знайти масу m", "Визначення маси"),
                               ("Знайти питому теплоту плавлення L",
                                "Визначення питомої теплоти плавлення")):
        press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Продовжити"))
        question = yield from compare(app, "Питання")
        press(find(question, pyatspi.ROLE_RADIO_BUTTON, choice))
        opened = yield from compare(app, calculator)
        press(find(opened, pyatspi.ROLE_PUSH_BUTTON, "Спочатку"))
        yield from until(f"{calculator} closed", lambda: not window(app, calculator))
    for item in ("Теплообмін", "Теплопровідність", "Конвекція", "Променевий теплообмін",
                 "Кількість теплоти", "Нагрівання", "Охолодження", "Плавлення", "Тверднення",
                 "Пароутворення", "Конденсація", "Горіння"):
        before = {w.name for w in app if w is not None}
        press(find(main, pyatspi.ROLE_MENU_ITEM, item))
        title = yield from until(f"the window of {item}", lambda: next(
            (name for name in shown if name not in before), None))
        yield from compare(app, title)
        compared.add(title)


compared = set()
errors = []


def drive(steps):
    def step():
        try:
            next(steps)
            return True
        except StopIteration:
            pass
        except Exception as e:  # noqa: BLE001 - reported below, after the loop ends
            errors.append(e)
        pyatspi.Registry.stop()
        return False
    GLib.timeout_add(20, step)


pyatspi.Registry.registerEventListener(heard, "object:", "window:", "focus:")
process = subprocess.Popen([PROGRAM])
try:
    drive(lesson())
    pyatspi.Registry.start()
finally:
    process.kill()
    process.wait()

if errors:
    raise errors[0]
if len(compared) != 12:
    failures.append(f"definition windows compared: {sorted(compared)}")
print(f"reader cache: {'FAILED in ' + ', '.join(failures) if failures else 'every window heard whole'}")
sys.exit(1 if failures else 0)
