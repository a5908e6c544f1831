# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a native Wayland client (QT_QPA_PLATFORM=wayland) under GNOME Shell,
worked by real clicks and keys through the compositor's seat; windows, their places,
stacking and the keyboard focus read from the compositor (GNOME Shell's script
interface), the screen from its output.

A Wayland client can neither place its windows nor raise or activate one: the
compositor does both. What the program still owes the pupil there is checked: the error
box stays with the window it interrupted, in front of it, and takes the keys; nothing
else takes input while it is open; a click brings a window to the front with the
keyboard; closing a calculator leaves the keyboard with a window of the program.

Usage: native_wayland.py PROGRAM ARTIFACT_DIR
"""
import ast
import json
import os
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import click_at, key, run, wait_for  # noqa: E402

PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
os.makedirs(ARTIFACTS, exist_ok=True)
MAIN, QUESTION, MASS = "Зелвара", "Питання", "Визначення маси"
CLIENT_HEIGHT = {MAIN: 432, QUESTION: 450, MASS: 450}  # below the main window's menu bar
CONTINUE, M_CHOICE, COMPUTE, BACK = (219, 357), (48, 248), (284, 320), (283, 413)
CAPTION = (0, 0, 128)  # the box's caption bar, drawn inside the window


def shell(script):
    out = run("gdbus", "call", "--session", "--dest", "org.gnome.Shell", "--object-path", "/org/gnome/Shell",
              "--method", "org.gnome.Shell.Eval", script)
    ok, _, value = out.strip()[1:-1].partition(", ")
    assert ok == "true", f"GNOME Shell could not run the script: {value}"
    return json.loads(ast.literal_eval(value)) if value.strip("'") else None


def windows():
    """The compositor's windows of the session, bottom to top."""
    return shell("""global.display.sort_windows_by_stacking(global.display.list_all_windows())
        .filter(w => !w.is_override_redirect()).map(w => { const b = w.get_buffer_rect();
        return {title: w.get_title(), rect: [b.x, b.y, b.width, b.height], focus: w.has_focus()}; })""")


def window(title):
    return next((w for w in windows() if w["title"] == title), None)


def focused():
    return next((w["title"] for w in windows() if w["focus"]), None)


def click(title, point):
    """A click at a client point of the window: the toolkit draws the frame itself, the
    same width on three sides, and the client area stands on its bottom one."""
    x, y, width, height = window(title)["rect"]
    side = (width - (631 if title == MAIN else 545 if title == QUESTION else 550)) // 2
    click_at(x + side + point[0], y + height - side - (CLIENT_HEIGHT[title] - point[1]))


def screen():
    """The compositor's output as rows of RGB triples."""
    env = dict(os.environ, DISPLAY=os.environ["INPUT_DISPLAY"])
    raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=env, check=True,
                         capture_output=True).stdout
    width = int(run("xdpyinfo", "-display", os.environ["INPUT_DISPLAY"]).split("dimensions:")[1].split("x")[0])
    return raw, width


def caption_inside(title):
    """Where the box's caption bar is on screen, if it lies wholly inside the window."""
    raw, width = screen()
    x, y, w, h = window(title)["rect"]
    for row in range(y, y + h):
        run_length = 0
        for column in range(x, x + w):
            at = 3 * (row * width + column)
            run_length = run_length + 1 if tuple(raw[at:at + 3]) == CAPTION else 0
            if run_length == 120:
                return column, row
    return None


def click_until_shown(title, point, shown):
    """A click that shows a window; clicked again if the first went nowhere (a window
    the compositor has not drawn yet takes no click), as the pupil clicks again."""
    for attempt in range(3):
        click(title, point)
        try:
            return shows(shown, 3)
        except TimeoutError:
            if attempt == 2:
                raise


def shows(title, timeout=10):
    return wait_for(f"{title} on screen", lambda: window(title), timeout)


def has_keyboard(title, what):
    try:
        wait_for(what, lambda: focused() == title, 10)
    except TimeoutError:
        raise AssertionError(f"{what}: the keyboard is with {focused()!r}")


class Program:
    def __init__(self):
        self.process = subprocess.Popen([PROGRAM], env=dict(os.environ, QT_QPA_PLATFORM="wayland"))
        shows(MAIN)
        has_keyboard(MAIN, "the main window has the keyboard")

    def open_calculator(self):
        click_until_shown(MAIN, CONTINUE, QUESTION)
        has_keyboard(QUESTION, "the question has the keyboard")
        click_until_shown(QUESTION, M_CHOICE, MASS)
        has_keyboard(MASS, "the calculator has the keyboard")

    def end(self):
        self.process.kill()
        self.process.wait()


def check_error_box(p):
    p.open_calculator()
    for dismiss in ("Return", "Escape"):
        click(MASS, COMPUTE)  # no substance chosen: a fault
        box = wait_for("the box inside the calculator", lambda: caption_inside(MASS), 10)
        assert focused() == MASS, f"the keyboard is with {focused()!r} while the box is open"
        # While it is open, nothing else takes input: not the calculator's own button,
        # not the main window's (which the compositor brings to the front all the same;
        # a click on the calculator's title bar brings it back with its box).
        click(MASS, COMPUTE)
        click(MAIN, CONTINUE)
        time.sleep(0.5)
        assert not window(QUESTION), "the main window took a click while the box was open"
        x, y, _, _ = window(MASS)["rect"]
        click_at(x + 40, y + 12)
        has_keyboard(MASS, "the calculator has the keyboard again with its box")
        assert caption_inside(MASS) == box, "the box moved or another came"
        key(dismiss)
        wait_for(f"the box gone after {dismiss}", lambda: not caption_inside(MASS), 10)
        has_keyboard(MASS, f"the calculator has the keyboard after {dismiss}")


def drag(title, dx, dy):
    """Drags the window by its title bar (the toolkit's own), near its left end: a
    notification GNOME shows at the top of the screen in a session's first seconds can
    lie over the middle. Pressed, moved in steps, released."""
    x, y, width, height = window(title)["rect"]
    side = (width - (631 if title == MAIN else 545 if title == QUESTION else 550)) // 2
    title_height = height - side - CLIENT_HEIGHT[title]
    start_x, start_y = x + side + 40, y + title_height // 2
    env = dict(os.environ, DISPLAY=os.environ["INPUT_DISPLAY"])
    steps = [("mousemove", start_x, start_y), ("mousedown", 1)] + \
        [("mousemove", start_x + dx * i // 10, start_y + dy * i // 10) for i in range(1, 11)] + [("mouseup", 1)]
    for step in steps:
        subprocess.run(["xdotool", *map(str, step)], check=True, env=env)
        time.sleep(0.03)


def check_focus(p):
    p.open_calculator()
    # The pupil first drags the calculator down and to the right, partly off the main
    # window, so that each has a part the other does not cover (the compositor may have
    # put it wholly over the main window).
    mx, my, mw, mh = window(MAIN)["rect"]

    def sticks_out():
        x, y, w, h = window(MASS)["rect"]
        return x + w > mx + mw + 30 and y + h > my + mh + 30
    for attempt in range(3):  # a drag the compositor missed is made again, as the pupil does
        if sticks_out():
            break
        x, y, w, h = window(MASS)["rect"]
        drag(MASS, max(0, mx + mw + 60 - x - w), max(0, my + mh + 60 - y - h))
        try:
            wait_for("the calculator dragged partly off the main window", sticks_out, 5)
        except TimeoutError:
            if attempt == 2:
                raise
    for title in (MAIN, MASS):
        other = MASS if title == MAIN else MAIN
        x, y, w, h = window(title)["rect"]
        ox, oy, ow, oh = window(other)["rect"]
        # a point of the window that the other does not cover: its lower left corner, or right
        point = next((px, py) for px, py in ((x + 20, y + h - 20), (x + w - 20, y + h - 20), (x + 20, y + 60))
                     if not (ox <= px < ox + ow and oy <= py < oy + oh))
        click_at(*point)
        has_keyboard(title, f"{title} has the keyboard after a click on it")
        order = [w["title"] for w in windows()]
        assert order.index(title) > order.index(other), f"{title} not in front after a click: {order}"
    click(MASS, BACK)
    wait_for("the calculator gone", lambda: not window(MASS), 10)
    has_keyboard(MAIN, "the main window has the keyboard after the calculator closed")


CHECKS = [("the error box stays with its window and takes the keys", check_error_box),
          ("a click brings a window to the front with the keyboard", check_focus)]

failed = passed = 0
for name, check in CHECKS:
    program = Program()
    started = time.monotonic()
    try:
        check(program)
        verdict = "pass"
        passed += 1
    except Exception as error:  # noqa: BLE001 - every failure is reported, then counted
        verdict = f"FAIL: {error}"
        failed += 1
        traceback.print_exc()
        subprocess.run(["import", "-window", "root", os.path.join(ARTIFACTS, f"wayland-failed-{check.__name__}.png")],
                       capture_output=True, env=dict(os.environ, DISPLAY=os.environ["INPUT_DISPLAY"]))
    finally:
        program.end()
    print(f"native Wayland | {name} | {verdict} | {time.monotonic() - started:.1f} s", flush=True)
print(f"native Wayland: {passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
