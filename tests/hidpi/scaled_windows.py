# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on a small screen with a window manager, at 100 %, 125 % and 150 %
(QT_SCALE_FACTOR), worked by clicks and keys: the main window, the question and the
magic triangle each lie wholly on the screen, frame included (xwininfo and the window
manager's frame extents); the main window is centred and the magic triangle at its
stored place where they fit, the triangle moved, and made smaller with its scroll bars
showing, where it does not. A screen reader (AT-SPI) gets the boxes the X server gives,
in device pixels, on the desktop and in window coordinates, and finds the button at the
point where it is on the screen.

Usage: scaled_windows.py PROGRAM ARTIFACT_DIR WIDTHxHEIGHT
"""
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import (  # noqa: E402
    active_window, app_by_pid, attempt, click, find, frame_extents, geometry, key, run,
    screenshot, shown_window, wait_for, window_id)

PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
SCREEN = tuple(int(v) for v in sys.argv[3].split("x"))
os.makedirs(ARTIFACTS, exist_ok=True)
MAIN, QUESTION, TRIANGLE = "Зелвара", "Питання", "Магічний трикутник"
CONTINUE = (179, 341, 81, 33)  # the continue button's box in the main window's client area
TRIANGLE_STORED, TRIANGLE_OUTER = (153, 189), (777, 498)
failures = []


def popup_open(pid):
    """A menu of the program is dropped (an override-redirect window on screen)."""
    return any("Override Redirect State: yes" in attempt("xwininfo", "-id", wid)
               for wid in attempt("xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                                  "--name", "").split())


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def outer(wid):
    (x, y, w, h), (left, right, top, bottom) = geometry(wid)
    return x - left, y - top, w + left + right, h + top + bottom


def placed(wid):
    """The window once the window manager has framed it and it stands still."""
    wait_for("the frame", lambda: frame_extents(wid))
    last = None
    for _ in range(40):
        now = outer(wid)
        if now == last:
            return now
        last = now
        time.sleep(0.1)
    return last


def on_screen(name, box, scale):
    x, y, w, h = box
    check(x >= 0 and y >= 0 and x + w <= SCREEN[0] and y + h <= SCREEN[1],
          f"{scale}: {name} at {x},{y}, {w}x{h}, not wholly on the {SCREEN[0]}x{SCREEN[1]} screen")


def near(a, b, slack):
    return all(abs(p - q) <= slack for p, q in zip(a, b))


def showing_scroll_bars(window):
    return [n for n in pyatspi.utils.findAllDescendants(window, lambda a: a is not None and a.getRole() == pyatspi.ROLE_SCROLL_BAR)
            if n.getState().contains(pyatspi.STATE_SHOWING)]


def extents(node, coords):
    e = node.queryComponent().getExtents(coords)
    return e.x, e.y, e.width, e.height


def check_reader(app, wid, title, scale):
    """The reader's box of the window is the X server's client box, in device pixels."""
    window = wait_for(title, lambda: shown_window(app, title))
    client = geometry(wid)[0]
    check(extents(window, pyatspi.DESKTOP_COORDS) == client,
          f"{scale}: {title} is {extents(window, pyatspi.DESKTOP_COORDS)} to a reader, {client} on screen")
    return window, client


def at_scale(scale):
    env = dict(os.environ, QT_SCALE_FACTOR=str(scale))
    process = subprocess.Popen([PROGRAM], env=env)
    try:
        main = wait_for("the main window", lambda: window_id(process.pid, MAIN))
        x, y, w, h = placed(main)
        on_screen("the main window", (x, y, w, h), scale)
        # Centred by the rule in scaled units: within a device pixel per unit of rounding.
        centre = ((SCREEN[0] - w) // 2, (SCREEN[1] - h) // 2)
        check(near((x, y), centre, 0 if scale == 1 else 2),
              f"{scale}: the main window at {x},{y}, centred would be {centre}")
        screenshot(main, os.path.join(ARTIFACTS, f"main-{SCREEN[0]}x{SCREEN[1]}-at-{int(scale * 100)}.png"))

        app = wait_for("the program on the reader's bus", lambda: app_by_pid(process.pid))
        frame, client = check_reader(app, main, MAIN, scale)
        # The continue button: where it is on the screen, in device pixels, and found there.
        menu = client[3] - round(432 * scale)
        button = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Продовжити")
        box = extents(button, pyatspi.DESKTOP_COORDS)
        expected = (client[0] + round(CONTINUE[0] * scale), client[1] + menu + round(CONTINUE[1] * scale),
                    round(CONTINUE[2] * scale), round(CONTINUE[3] * scale))
        check(near(box, expected, 1), f"{scale}: continue button at {box} to a reader, {expected} on screen")
        inside = extents(button, pyatspi.WINDOW_COORDS)
        check(inside == (box[0] - client[0], box[1] - client[1], box[2], box[3]),
              f"{scale}: continue button at {inside} in window coordinates, {box} on the desktop")
        middle = (expected[0] + expected[2] // 2, expected[1] + expected[3] // 2)
        found = frame.queryComponent().getAccessibleAtPoint(*middle, pyatspi.DESKTOP_COORDS)
        check(found is not None and found.name == "Продовжити",
              f"{scale}: at {middle} the reader finds {found and found.name!r}, not the continue button")

        # The question, by a click on the continue button.
        click(main, round((CONTINUE[0] + 40) * scale), menu + round((CONTINUE[1] + 16) * scale))
        question = wait_for("the question", lambda: window_id(process.pid, QUESTION))
        on_screen("the question", placed(question), scale)

        # The magic triangle, from the main window's menu by keys.
        click(main, round(4 * scale), menu + round(300 * scale))  # the main window's left edge
        wait_for("the main window active", lambda: active_window() == int(main), 5)
        key("F10")
        # The bar is in keyboard mode once Down drops its first menu.
        key("Down")
        wait_for("a menu dropped by Down", lambda: popup_open(process.pid), 5)
        key("Escape", "Right", "Right", "Right", "Down", "Return")
        triangle = wait_for("the magic triangle", lambda: window_id(process.pid, TRIANGLE))
        box = placed(triangle)
        on_screen("the magic triangle", box, scale)
        size = (round(TRIANGLE_OUTER[0] * scale), round(TRIANGLE_OUTER[1] * scale))
        stored = (round(TRIANGLE_STORED[0] * scale), round(TRIANGLE_STORED[1] * scale))
        fits = size[0] <= SCREEN[0] and size[1] <= SCREEN[1]
        fits_where_stored = stored[0] + size[0] <= SCREEN[0] and stored[1] + size[1] <= SCREEN[1]
        slack = 0 if scale == 1 else 3
        if fits_where_stored:
            check(near(box, stored + size, slack), f"{scale}: the magic triangle at {box}, stored {stored + size}")
        elif fits:
            check(near(box[2:], size, slack), f"{scale}: the magic triangle {box[2:]} large, stored {size}")
        else:
            check(box[2] < size[0] or box[3] < size[1], f"{scale}: the magic triangle not made smaller: {box}")
            shown = wait_for("the magic triangle", lambda: shown_window(app, TRIANGLE))
            check(showing_scroll_bars(shown), f"{scale}: the magic triangle shows no scroll bars at {box}")
        screenshot(triangle, os.path.join(ARTIFACTS, f"triangle-{SCREEN[0]}x{SCREEN[1]}-at-{int(scale * 100)}.png"))
        reader_window, corner = check_reader(app, triangle, TRIANGLE, scale)
        # A character's box, as a magnifier follows the text: within its label's box, in
        # device pixels too, on the desktop and in window coordinates.
        label = find(reader_window, pyatspi.ROLE_LABEL, "Це метод, що допомагає виводити формули.")
        outer_box = extents(label, pyatspi.DESKTOP_COORDS)
        text = label.queryText()
        first = tuple(text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS))
        check(first[2] > 0 and outer_box[0] <= first[0] <= outer_box[0] + 2 and
              outer_box[1] <= first[1] and first[1] + first[3] <= outer_box[1] + outer_box[3],
              f"{scale}: the first letter at {first}, its label at {outer_box}")
        inside = tuple(text.getCharacterExtents(0, pyatspi.WINDOW_COORDS))
        check(inside == (first[0] - corner[0], first[1] - corner[1], first[2], first[3]),
              f"{scale}: the first letter at {inside} in window coordinates, {first} on the desktop")
        print(f"{scale}: main {outer(main)}, question {outer(question)}, magic triangle {box}")
    finally:
        process.kill()
        process.wait()


run("setxkbmap", "-layout", "us,ua")
for scale in (1, 1.25, 1.5):
    at_scale(scale)
if failures:
    sys.exit(f"{len(failures)} failures")
print(f"{SCREEN[0]}x{SCREEN[1]}: every window whole on the screen at 100, 125 and 150 %")
