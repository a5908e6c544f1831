# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears, read back over AT-SPI from the real program: each formula
as one phrase, pictures by their Ukrainian names and no decoration, windows as frames
and dialogs, labels with text a reader can go through by word, the about window in
reading order, the error box modal, and in each of the nineteen windows every node's box
the same in window coordinates (from the window's corner) as on the desktop.

Usage: reader_names.py PROGRAM
"""
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import app_by_pid, find, shown_window as window, wait_for  # noqa: E402


PROGRAM = sys.argv[1]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(root):
    return pyatspi.findAllDescendants(root, lambda a: a is not None)


def press(node, action="Press"):
    act = node.queryAction()
    act.doAction([act.getName(i) for i in range(act.nActions)].index(action))


def open_from_menu(app, item, title):
    press(wait_for(item, lambda: find(window(app, "Зелвара"), pyatspi.ROLE_MENU_ITEM, item)))
    return wait_for(title, lambda: window(app, title))


def names(root, role):
    return [n.name for n in descendants(root) if n.getRole() == role]


boxes_checked = set()


def box_mismatch(win):
    """The first node whose box in window coordinates is not its desktop box moved by
    the window's corner, or None; also whether the window stood still meanwhile."""
    corner = win.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    mismatch = None
    for node in [win] + descendants(win):
        if not showing(node):  # e.g. the rows of a closed substance list
            continue
        try:
            component = node.queryComponent()
        except NotImplementedError:
            continue
        d = component.getExtents(pyatspi.DESKTOP_COORDS)
        w = component.getExtents(pyatspi.WINDOW_COORDS)
        expected = (d.x - corner.x, d.y - corner.y, d.width, d.height)
        if (w.x, w.y, w.width, w.height) != expected:
            mismatch = (f"{win.name}: {node.getRoleName()} {node.name!r} is {tuple(w)} in window"
                        f" coordinates, {tuple(d)} on the desktop; expected {expected}")
            break
    still = tuple(win.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)) == tuple(corner)
    return mismatch, still


def check_boxes(app):
    """Every showing window not yet checked: each node's box in window coordinates is its
    desktop box moved by the window's corner, of the same size. A window the window
    manager is still placing is read again once it stands still."""
    for win in app:
        if win is None or not showing(win) or win.name in boxes_checked:
            continue
        boxes_checked.add(win.name)
        for _ in range(20):
            mismatch, still = box_mismatch(win)
            if still:
                break
            time.sleep(0.1)
        check(mismatch is None, mismatch)


process = subprocess.Popen([PROGRAM])
try:
    app = wait_for("the program", lambda: app_by_pid(process.pid))
    main = wait_for("the main window", lambda: window(app, "Зелвара"))
    check_boxes(app)
    check(main.getRole() == pyatspi.ROLE_FRAME, f"main window is {main.getRoleName()}, not a frame")
    check(not any(n.getRole() == pyatspi.ROLE_IMAGE for n in descendants(main)),
          "the main window's texture or frame strips reach the reader")

    triangle = open_from_menu(app, '"Магічний трикутник"', "Магічний трикутник")
    check(triangle.getRole() == pyatspi.ROLE_FRAME, f"magic triangle is {triangle.getRoleName()}")
    labels = names(triangle, pyatspi.ROLE_LABEL)
    for formula in ("Q = m·с(t₂ − t₁)", "Отже для m буде така формула: m = Q / с(t₂ − t₁)"):
        check(formula in labels, f"formula {formula!r} not read as one phrase: {labels}")
    check(not set(labels) & {"t", "с", "(", ")", "-", "1", "2", "="}, f"scattered letters: {labels}")
    check(names(triangle, pyatspi.ROLE_IMAGE) == ["Схема магічного трикутника"],
          f"triangle pictures: {names(triangle, pyatspi.ROLE_IMAGE)}")
    # A label's text goes word by word (WORD_START = 1).
    label = find(triangle, pyatspi.ROLE_LABEL, "Це метод, що допомагає виводити формули.")
    word = label.queryText().getTextAtOffset(4, 1)
    check(word[0] == "метод", f"the word at 4 is {word}")

    check_boxes(app)
    about = open_from_menu(app, "Про програму", "Про програму")
    check_boxes(app)
    check(about.getRole() == pyatspi.ROLE_FRAME, f"about is {about.getRoleName()}")
    order = [n.name for n in descendants(about) if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE)]
    check(order[:4] == ["Портрет автора", "Зелвара", "Version 2.0", "Плавлення і кристалізація"],
          f"about reads {order}")

    press(wait_for("continue", lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "Продовжити")))
    question = wait_for("the question", lambda: window(app, "Питання"))
    check_boxes(app)
    check(names(question, pyatspi.ROLE_IMAGE) == ["Сніговик"], f"question pictures: {names(question, pyatspi.ROLE_IMAGE)}")

    formulas = {"Знайти кількість теплоти Q": ("Визначення кількості теплоти", "Q = m·L"),
                "Знайти масу m": ("Визначення маси", "m = Q / L"),
                "Знайти питому теплоту плавлення L": ("Визначення питомої теплоти плавлення", "L = Q / m")}
    for choice, (title, formula) in formulas.items():
        if not window(app, "Питання"):
            press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Продовжити"))
            wait_for("the question", lambda: window(app, "Питання"))
        radio = wait_for(choice, lambda: find(window(app, "Питання"), pyatspi.ROLE_RADIO_BUTTON, choice))
        act = radio.queryAction()
        press(radio, next(n for n in ("Press", "Toggle", "click") if n in [act.getName(i) for i in range(act.nActions)]))
        calculator = wait_for(title, lambda: next(
            (w for w in app if w is not None and showing(w) and w.name.startswith("Визначення")
             and formula in names(w, pyatspi.ROLE_LABEL)), None), timeout=10)
        check_boxes(app)
        check(calculator.getRole() == pyatspi.ROLE_DIALOG, f"{calculator.name} is {calculator.getRoleName()}")
        check(not names(calculator, pyatspi.ROLE_IMAGE), f"frame strips in {calculator.name}")
        if formula != "L = Q / m":
            press(find(calculator, pyatspi.ROLE_PUSH_BUTTON, "Спочатку"))
            wait_for("the calculator gone", lambda: not showing(calculator))

    # Computing with no mass opens the error box: an alert, modal for the reader too.
    fusion = window(app, "Визначення питомої теплоти плавлення")
    press(find(fusion, pyatspi.ROLE_PUSH_BUTTON, "Обчислити"))
    box = wait_for("the error box", lambda: next(
        (w for w in app if w is not None and w.getRole() == pyatspi.ROLE_ALERT and showing(w)), None))
    check(box.getState().contains(pyatspi.STATE_MODAL), "the error box is not modal for the reader")
    press(find(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the error box gone", lambda: not any(
        w is not None and w.getRole() == pyatspi.ROLE_ALERT and showing(w) for w in app))

    # The twelve definition windows, each opened from the menu.
    for item in ("Теплообмін", "Теплопровідність", "Конвекція", "Променевий теплообмін",
                 "Кількість теплоти", "Нагрівання", "Охолодження", "Плавлення", "Тверднення",
                 "Пароутворення", "Конденсація", "Горіння"):
        before = len(boxes_checked)
        press(wait_for(item, lambda: find(main, pyatspi.ROLE_MENU_ITEM, item)))
        wait_for(f"the window of {item}", lambda: check_boxes(app) or len(boxes_checked) > before)
    check(len(boxes_checked) == 19, f"boxes checked in {len(boxes_checked)} windows: {sorted(boxes_checked)}")
finally:
    process.kill()
    process.wait()

print(f"reader names: {'FAILED, ' + str(len(failures)) + ' checks' if failures else 'all heard as meant'}")
sys.exit(1 if failures else 0)
