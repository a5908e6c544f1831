# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real program on a headless desktop, as a pupil with a mouse and keyboard
does, and reads its results back as a screen reader does (AT-SPI).

Usage: drive_program.py PROGRAM ARTIFACT_DIR
"""
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import desktop  # noqa: E402
from desktop import (  # noqa: E402
    app_by_pid, attempt, click, find, geometry, prop, run, text_of, wait_for, window_id)


PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
os.makedirs(ARTIFACTS, exist_ok=True)


def screenshot(wid, name):
    desktop.screenshot(wid, os.path.join(ARTIFACTS, name + ".png"))


def act(accessible, names):
    action = accessible.queryAction()
    available = [action.getName(i) for i in range(action.nActions)]
    for name in names:
        if name in available:
            action.doAction(available.index(name))
            return
    raise AssertionError(f"none of {names} in {available}")


def type_into(entry, text):
    """Real keystrokes into an entry that the screen reader gave the focus."""
    entry.queryComponent().grabFocus()
    wait_for("the focus", lambda: entry.getState().contains(pyatspi.STATE_FOCUSED), 5)
    run("xdotool", "key", "ctrl+a", "BackSpace")
    run("xdotool", "type", "--delay", "20", "--", text)
    wait_for(f"{text!r} in the entry", lambda: text_of(entry) == text, 5)


def open_menu(pid):
    """The program's drop-down menu shown on screen (its X window), or None."""
    for wid in attempt("xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "").split():
        if "_MENU" in (prop(wid, "_NET_WM_WINDOW_TYPE") or ""):
            return wid
    return None


def check(condition, message):
    if not condition:
        raise AssertionError(message)


run("setxkbmap", "-layout", "us,ua")
process = subprocess.Popen([PROGRAM])
try:
    main = wait_for("the main window", lambda: window_id(process.pid, "Зелвара"))

    def offset_from_centre():
        (x, y, w, h), (fl, fr, ft, fb) = geometry(main)
        outer_w, outer_h = w + fl + fr, h + ft + fb
        return (x - fl) - max(0, (1024 - outer_w) // 2), (y - ft) - max(0, (768 - outer_h) // 2)

    try:  # the frame's size is known only once the window manager has framed it
        wait_for("the main window centred", lambda: offset_from_centre() == (0, 0), timeout=5)
    except TimeoutError:
        raise AssertionError(f"main window off centre by {offset_from_centre()}")
    (x, y, w, h), _ = geometry(main)
    menu_height = h - 432
    screenshot(main, "main")

    # The continue button brings up the question.
    click(main, 179 + 40, menu_height + 341 + 16)
    question = wait_for("the question window", lambda: window_id(process.pid, "Питання"))
    time.sleep(0.3)
    screenshot(question, "question")

    # Only the main window has a task-bar entry, and it can be raised over
    # every other window of the program.
    check("_NET_WM_WINDOW_TYPE_NORMAL" == run("xprop", "-id", main, "_NET_WM_WINDOW_TYPE").split("= ")[-1].strip(),
          "the main window is not a normal window")
    check("SKIP_TASKBAR" in run("xprop", "-id", question, "_NET_WM_STATE"), "the question has a task-bar entry")
    check("SKIP_TASKBAR" not in run("xprop", "-id", main, "_NET_WM_STATE"), "the main window has no task-bar entry")
    stacking = lambda: [int(w, 16) for w in run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").split("#")[-1].replace(",", " ").split()]
    run("xdotool", "windowactivate", "--sync", main)
    wait_for("the main window on top", lambda: stacking()[-1] == int(main), timeout=5)
    run("xdotool", "windowactivate", "--sync", question)
    wait_for("the question on top", lambda: stacking()[-1] == int(question), timeout=5)

    # Choosing L opens the heat-of-fusion calculator and puts the question away. The
    # rest of the flow goes through the accessibility tree, as a screen reader user
    # works: find each control by its name, act on it, read the result back.
    app = wait_for("the program in the accessibility tree", lambda: app_by_pid(process.pid))
    choice = wait_for("the L choice", lambda: find(app, pyatspi.ROLE_RADIO_BUTTON, "Знайти питому теплоту плавлення L"))
    act(choice, ("Press", "Toggle", "click"))
    fusion = wait_for("the heat-of-fusion window",
                      lambda: window_id(process.pid, "Визначення питомої теплоти плавлення"))
    wait_for("the question to go", lambda: window_id(process.pid, "Питання") is None)
    heat = wait_for("the heat entry", lambda: find(app, pyatspi.ROLE_TEXT, "Кількість теплоти, кДж"))
    mass = wait_for("the mass entry", lambda: find(app, pyatspi.ROLE_TEXT, "Маса, кг"))
    type_into(heat, "680")
    type_into(mass, "2")
    compute = wait_for("the compute button", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Обчислити"))
    act(compute, ("Press",))
    result = wait_for("the result box", lambda: find(app, pyatspi.ROLE_TEXT, "Питома теплота плавлення, кДж/кг"))
    wait_for("the result", lambda: text_of(result) == "   340.00", timeout=5)
    wait_for("the substance's name", lambda: find(app, pyatspi.ROLE_LABEL, "Лід"), timeout=5)
    time.sleep(0.2)
    screenshot(fusion, "heat-of-fusion")

    # The back button puts the calculator away.
    act(wait_for("the back button", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Спочатку")), ("Press",))
    wait_for("the calculator to go",
             lambda: window_id(process.pid, "Визначення питомої теплоти плавлення") is None)

    # A definition opens from the menu: "Теплові процеси", then its first item.
    click(main, 240, menu_height // 2)
    wait_for("the menu to drop down", lambda: open_menu(process.pid), timeout=5)
    run("xdotool", "key", "Down")
    run("xdotool", "key", "Return")
    definition = wait_for("the definition window", lambda: window_id(process.pid, "Кількість теплоти"))
    time.sleep(0.3)
    screenshot(definition, "definition")

    # The exit button ends the program with status 0 and leaves no window.
    click(main, 419 + 40, menu_height + 341 + 16)
    status = process.wait(10)
    check(status == 0, f"exit status {status}")
    print("e2e: 1 passed, 0 failed")
finally:
    if process.poll() is None:
        process.kill()
        process.wait()
