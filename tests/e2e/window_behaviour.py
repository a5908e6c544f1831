# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's windows under one real window manager (the session's DESKTOP_WM): the
frame hints and icons the program asks for, Show bringing back a minimised window, the
active window after the error box, after closing a window and after the keyboard menu.

Each behaviour is a check of its own; one that the window manager cannot give (listed
in LIMITS with the reason) is reported as "cannot" instead of failing. The program's
own part still holds there. Prints the row of the matrix and a closing count.

Usage: window_behaviour.py PROGRAM ARTIFACT_DIR
"""
import os
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import (  # noqa: E402
    active_window, attempt, click, client_rect, focused_window, iconic, key, mapped, prop, run,
    screenshot, wait_for, window_id)


PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
WM = os.environ.get("DESKTOP_WM", "openbox")
os.makedirs(ARTIFACTS, exist_ok=True)

MAIN, QUESTION, MASS = "Зелвара", "Питання", "Визначення маси"
BOX = "plavlennia"  # the program title, from the program's file name
CONTINUE, M_CHOICE, COMPUTE, BACK = (219, 357), (48, 248), (284, 320), (283, 413)  # client pixels

WESTON_NO_ACTIVATION = "weston's X window manager ignores activation requests from clients"
LIMITS = {
    ("openbox", "tool windows offer no minimise or maximise"): "openbox ignores the Motif functions",
    ("openbox", "no icon on tool windows"): "openbox puts its own icon on a window that has none",
    ("kwin", "tool windows offer no minimise or maximise"): "KWin offers minimise on some tool windows, depending on the order they were mapped",
    ("weston", "tool windows offer no minimise or maximise"): "weston's X window manager publishes no allowed actions",
    ("weston", "the magic triangle: sizeable, with icon, minimise and maximise"): "weston's X window manager publishes no allowed actions",
    ("weston", "Спочатку brings back the minimised main window"): WESTON_NO_ACTIVATION + "; a click on a tool window reaches the window under it, so the calculator cannot be opened",
    ("weston", "the error box gives the activation back"): WESTON_NO_ACTIVATION,
    ("weston", "closing the active window activates the one under it"): WESTON_NO_ACTIVATION,
    ("weston", "F10 in a calculator: the menu, then the calculator again"): WESTON_NO_ACTIVATION,
    ("weston", "Alt in a calculator opens the menu for the keyboard"): WESTON_NO_ACTIVATION,
}


class Program:
    def __init__(self):
        self.process = subprocess.Popen([PROGRAM])
        self.main = wait_for("the main window", lambda: self.window(MAIN))
        wait_for("the main window active", lambda: self.is_active(self.main), 10)
        # Placed again once the frame is known: wait until it stands still.
        def settled():
            now = client_rect(self.main)
            time.sleep(0.1)
            return client_rect(self.main) == now
        wait_for("the main window in place", settled, 5)

    def window(self, title):
        return window_id(self.process.pid, title)

    def shown(self, title, timeout=5):
        return wait_for(f"{title} on screen", lambda: (w := self.window(title)) and mapped(w) and w, timeout)

    def is_active(self, wid):
        # The window manager and the X server agree (Qt may believe otherwise).
        return active_window() == int(wid) and focused_window() == int(wid)

    def wait_active(self, wid, what, timeout=4):
        try:
            wait_for(what, lambda: self.is_active(wid), timeout)
        except TimeoutError:
            names = {int(w): t for t in (MAIN, QUESTION, MASS, BOX) if (w := self.window(t))}
            raise AssertionError(f"{what}: active {names.get(active_window(), hex(active_window()))}, "
                                 f"focus {names.get(focused_window(), hex(focused_window()))}")

    def activate(self, wid):
        # As a pager does (_NET_ACTIVE_WINDOW); weston's window manager ignores it.
        attempt("xdotool", "windowactivate", wid)
        time.sleep(0.3)

    def open_mass_calculator(self):
        question = open_question(self)
        time.sleep(0.2)
        click(question, *M_CHOICE)
        return self.shown(MASS)

    def client(self, point):
        """A point of the main window's client area below its menu bar."""
        return point[0], point[1] + self.menu_height

    @property
    def menu_height(self):
        return int(run("xwininfo", "-id", self.main).split("Height:")[1].split()[0]) - 432

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def minimise(wid):
    """Asks the window manager to iconify the window; False if it would not."""
    attempt("xdotool", "windowminimize", wid)
    try:
        wait_for("iconified", lambda: iconic(wid), 1.5)
        return True
    except TimeoutError:
        return False


def open_question(p):
    p.activate(p.main)
    click(p.main, *p.client(CONTINUE))
    return p.shown(QUESTION)


def check_hints(p):
    question = open_question(p)
    for title, wid in ((MAIN, p.main), (QUESTION, question)):
        hints = prop(wid, "_MOTIF_WM_HINTS")
        assert hints == "0x3, 0x24, 0xa, 0x0, 0x0", f"{title}: Motif hints {hints}"
    size = attempt("xprop", "-id", question, "WM_NORMAL_HINTS")
    assert "minimum size: 545 by 450" in size and "maximum size: 545 by 450" in size, size


def check_runs_on_xwayland(p):
    assert os.environ.get("WAYLAND_DISPLAY"), "not a Wayland session"
    assert p.main, "no X window"  # found on XWayland's display: the program chose xcb


def check_allowed_actions(p):
    question = open_question(p)
    allowed = prop(question, "_NET_WM_ALLOWED_ACTIONS") or ""
    offered = [a for a in ("MINIMIZE", "MAXIMIZE") if "_NET_WM_ACTION_" + a in allowed]
    assert not offered, f"the question window offers {offered}"


def check_main_icon(p):
    icon = attempt("xprop", "-notype", "-id", p.main, "_NET_WM_ICON")
    assert "(32 x 32)" in icon, f"main window icon: {icon[:80]!r}"


def check_sizeable_window(p):
    p.activate(p.main)
    key("F10")
    time.sleep(0.2)
    key("Left", "Down", "Return")  # "Довідка", "Магічний трикутник"
    triangle = p.shown("Магічний трикутник")
    icon = attempt("xprop", "-notype", "-id", triangle, "_NET_WM_ICON")
    assert "(32 x 32)" in icon, f"the triangle window's icon: {icon[:80]!r}"
    hints = prop(triangle, "_MOTIF_WM_HINTS")
    assert hints is None or hints.split(", ")[1] == "0x3e", f"Motif hints {hints}"
    allowed = prop(triangle, "_NET_WM_ALLOWED_ACTIONS") or ""
    missing = [a for a in ("MINIMIZE", "MAXIMIZE", "RESIZE") if "_NET_WM_ACTION_" + a not in allowed]
    assert not missing, f"the triangle window does not offer {missing}"


def check_no_tool_icon(p):
    icon = attempt("xprop", "-notype", "-id", open_question(p), "_NET_WM_ICON")
    assert "Icon" not in icon, f"the question window has an icon: {icon[:60]!r}"


def check_show_restores_tool(p):
    question = open_question(p)
    if minimise(question):
        p.activate(p.main)
        click(p.main, *p.client(CONTINUE))
    wait_for("the question back on screen", lambda: mapped(question) and not iconic(question), 4)
    if WM != "weston":
        p.wait_active(question, "the question active after Show")


def check_back_restores_main(p):
    mass = p.open_mass_calculator()
    p.wait_active(mass, "the mass calculator active")
    main_iconified = minimise(p.main)
    if main_iconified:
        p.activate(mass)
    click(mass, *BACK)
    wait_for("the calculator gone", lambda: not p.window(MASS), 4)
    wait_for("the main window on screen", lambda: mapped(p.main) and not iconic(p.main), 4)
    if WM != "weston":
        p.wait_active(p.main, "the main window active after Спочатку")


def check_error_box(p):
    mass = p.open_mass_calculator()
    for dismiss in ("Return", "Escape", "minimise, then Return"):
        p.wait_active(mass, f"the calculator active before the box ({dismiss})")
        click(mass, *COMPUTE)  # no substance chosen: a division by zero
        box = p.shown(BOX)
        assert prop(box, "_MOTIF_WM_HINTS") == "0x3, 0x24, 0xa, 0x0, 0x0", prop(box, "_MOTIF_WM_HINTS")
        if dismiss.startswith("minimise") and minimise(box):
            wait_for("the box back on screen", lambda: mapped(box) and not iconic(box), 4)
        p.wait_active(box, f"the box active ({dismiss})")
        key(dismiss.split()[-1])
        wait_for("the box gone", lambda: not p.window(BOX), 4)
        p.wait_active(mass, f"the calculator active again after {dismiss}")
    click(mass, *BACK)


def check_close_activates_next(p):
    # Used last: the calculator, before it the question, before that the main window.
    # Closing the calculator activates the question (not the main window, as some window
    # managers would); closing the question then activates the main window.
    mass = p.open_mass_calculator()
    p.wait_active(mass, "the calculator active")
    key("F10")  # the calculator covers the continue button: "Файл", "Запустити"
    p.wait_active(p.main, "the main window active in menu mode")
    time.sleep(0.2)
    key("Down", "Return")
    question = p.shown(QUESTION)
    p.wait_active(question, "the question active")
    p.activate(mass)
    p.wait_active(mass, "the calculator active")
    attempt("wmctrl", "-i", "-c", mass)  # the close box, as the window manager sends it
    wait_for("the calculator closed", lambda: not p.window(MASS), 4)
    p.wait_active(question, "the question active after closing the calculator")
    attempt("wmctrl", "-i", "-c", question)
    wait_for("the question closed", lambda: not p.window(QUESTION), 4)
    p.wait_active(p.main, "the main window active after closing the question")


def check_f10_from_calculator(p):
    mass = p.open_mass_calculator()
    p.wait_active(mass, "the calculator active")
    key("F10")
    p.wait_active(p.main, "the main window active in menu mode")
    time.sleep(0.3)
    screenshot(p.main, os.path.join(ARTIFACTS, f"{WM}-menu-mode.png"))
    key("Escape")
    p.wait_active(mass, "the calculator active after the menu")
    click(mass, *BACK)


def check_alt_from_calculator(p):
    mass = p.open_mass_calculator()
    p.wait_active(mass, "the calculator active")
    key("alt")
    p.wait_active(p.main, "the main window active in menu mode")
    time.sleep(0.2)
    # The first title is highlighted: two to the right is "Теплові процеси", whose
    # first item shows the definition of the quantity of heat.
    key("Right", "Right", "Down", "Return")
    definition = p.shown("Кількість теплоти")
    p.wait_active(definition, "the definition active")
    attempt("wmctrl", "-i", "-c", definition)
    click(mass, *BACK)


def check_keys_in_main(p):
    p.activate(p.main)
    p.wait_active(p.main, "the main window active")
    key("F10")
    time.sleep(0.2)
    key("Right", "Down", "Return")  # "Види теплообміну", its first item
    p.shown("Теплообмін")


CHECKS = [
    ("runs on XWayland in a Wayland session", check_runs_on_xwayland),
    ("frame hints asked for (Motif, fixed size)", check_hints),
    ("tool windows offer no minimise or maximise", check_allowed_actions),
    ("the program icon on the main window", check_main_icon),
    ("no icon on tool windows", check_no_tool_icon),
    ("the magic triangle: sizeable, with icon, minimise and maximise", check_sizeable_window),
    ("Show brings back a minimised window", check_show_restores_tool),
    ("Спочатку brings back the minimised main window", check_back_restores_main),
    ("the error box gives the activation back", check_error_box),
    ("closing the active window activates the one under it", check_close_activates_next),
    ("F10 in a calculator: the menu, then the calculator again", check_f10_from_calculator),
    ("Alt in a calculator opens the menu for the keyboard", check_alt_from_calculator),
    ("F10 in the main window opens the menu for the keyboard", check_keys_in_main),
]

failed = passed = cannot = 0
for name, check in CHECKS:
    if check is check_runs_on_xwayland and WM != "weston":
        continue
    program = Program()
    started = time.monotonic()
    try:
        check(program)
        verdict = "pass"
        passed += 1
    except Exception as error:  # noqa: BLE001 - every failure is reported, then counted
        limit = LIMITS.get((WM, name))
        if limit:
            verdict = f"cannot ({limit}): {error}"
            cannot += 1
        else:
            verdict = f"FAIL: {error}"
            failed += 1
            traceback.print_exc()
            for title in (MAIN, QUESTION, MASS):
                if (w := program.window(title)):
                    attempt("import", "-window", "root", os.path.join(ARTIFACTS, f"{WM}-failed.png"))
    finally:
        program.end()
    print(f"{WM} | {name} | {verdict} | {time.monotonic() - started:.1f} s", flush=True)
print(f"{WM}: {passed} passed, {failed} failed" + (f", {cannot} skipped" if cannot else ""))
sys.exit(1 if failed else 0)
