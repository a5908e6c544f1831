# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program under Wine, worked as a pupil does: real clicks and keys, results
read back from the X server (window names, sizes, properties), the clipboard (what the
pupil can copy out of a box) and the screen (the name of the substance, read by OCR).

Checks: the main window shows "Зелвара"; the windows have their client sizes (the magic
triangle, sizeable and given by its outer size, has its client size printed) and their
frames (tool windows off the task bar, the main window on it with the icon, the magic
triangle sizeable); the lesson 680 and 2 gives "   340.00" and "Лід"; "1,5" reads as
1.5; a division by zero shows its message in the error box, and afterwards the
calculator is active again and takes the keys. The system is in dark app mode and the
entry boxes stay white, as the classic look has them. Screenshots of the main and
heat-of-fusion windows and the error box go to ARTIFACT_DIR.

Usage: windows_program.py ARTIFACT_DIR PROGRAM [ARGS...]   e.g. ... wine plavlennia.exe
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import (  # noqa: E402
    active_window, attempt, client_rect, frame_extents, prop, run, wait_for)


ARTIFACTS, PROGRAM = sys.argv[1], sys.argv[2:]
os.makedirs(ARTIFACTS, exist_ok=True)

MAIN, QUESTION, FUSION = "Зелвара", "Питання", "Визначення питомої теплоти плавлення"
CONTINUE, L_CHOICE, Q_CHOICE, M_CHOICE = (219, 357), (51, 336), (43, 119), (48, 248)
HEAT, MASS, RESULT, COMPUTE, BACK = (144, 210), (392, 266), (300, 370), (284, 328), (283, 413)
SUBSTANCE = (36, 356, 110, 30)  # left, top, width, height of the place of the substance's name

# Client sizes; the main window's grows by its menu bar, the magic triangle's is what its
# outer size of 777 x 498 leaves inside the frame.
CLIENT = {
    "Питання": (545, 450), "Визначення кількості теплоти": (551, 452),
    FUSION: (550, 450), "Про програму": (316, 253), "Визначення маси": (550, 450),
    "Кількість теплоти": (371, 141), "Нагрівання": (324, 130), "Охолодження": (298, 132),
    "Плавлення": (350, 119), "Тверднення": (419, 125), "Пароутворення": (477, 137),
    "Конденсація": (319, 123), "Горіння": (549, 137), "Теплообмін": (495, 157),
    "Теплопровідність": (520, 165), "Конвекція": (399, 168),
    "Променевий теплообмін": (505, 234),
}
# The menu, for the keyboard: (menu index, item index) of each window it opens.
MENU = {
    "Теплообмін": (1, 0), "Теплопровідність": (1, 1), "Конвекція": (1, 2),
    "Променевий теплообмін": (1, 3), "Кількість теплоти": (2, 0), "Нагрівання": (2, 1),
    "Охолодження": (2, 2), "Плавлення": (2, 3), "Тверднення": (2, 4), "Пароутворення": (2, 5),
    "Конденсація": (2, 6), "Горіння": (2, 7), "Магічний трикутник": (3, 0),
    "Про програму": (3, 1),
}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)


def window(title):
    """The window on screen with exactly this name (every window of this X server is the
    program's), from the window manager's list, or None."""
    for line in attempt("wmctrl", "-l").splitlines():
        wid, _, _, name = (line.split(None, 3) + [""] * 4)[:4]
        if name == title:
            return str(int(wid, 16))
    return None


def shown(title, timeout=10):
    """The window, once the window manager has framed it (or said it draws no frame)."""
    def framed():
        wid = window(title)
        return wid if wid and frame_extents(wid) is not None else None
    return wait_for(f"the window {title!r}", framed, timeout, step=0.1)


def gone(title, timeout=10):
    wait_for(f"the window {title!r} to go", lambda: window(title) is None, timeout, step=0.1)


# Wine leaves to the window manager only the frames it can describe to it; the windows
# with the small tool caption (the tool windows and the main window) it frames itself,
# inside their X window: a 3-px border round the client and, above it, the small caption
# with a line under it. The caption's height is one of Wine's window metrics, kept in
# the prefix's registry (15 px in Wine 8, 17 in Wine 10). The window manager draws
# nothing round those (frame extents 0); the others' X window is their client area.
BORDER = 3
wine_frame_drawn = None


def small_caption_height():
    """SmCaptionHeight as Wine keeps it: pixels, or negative twips as Windows writes it."""
    answer = run("wine", "reg", "query", r"HKCU\Control Panel\Desktop\WindowMetrics",
                 "/v", "SmCaptionHeight")
    value = int(answer.split("REG_SZ")[1].split()[0])
    return value if value > 0 else round(-value * 96 / 1440)


def wine_frame(wid):
    """Left, top, right, bottom of the frame Wine draws inside the X window, if any."""
    global wine_frame_drawn
    if frame_extents(wid) != [0, 0, 0, 0]:
        return (0, 0, 0, 0)
    if wine_frame_drawn is None:
        wine_frame_drawn = (BORDER, BORDER + small_caption_height() + 1, BORDER, BORDER)
        print(f"the frame Wine draws round a tool window: {wine_frame_drawn}", flush=True)
    return wine_frame_drawn


def client(wid):
    """The client area on the screen: left, top, width, height."""
    x, y, width, height = client_rect(wid)
    left, top, right, bottom = wine_frame(wid)
    return x + left, y + top, width - left - right, height - top - bottom


def size(wid):
    return client(wid)[2:]


def click(wid, point, top=0):
    x, y, _, _ = client(wid)
    run("xdotool", "mousemove", str(x + point[0]), str(y + top + point[1]))
    time.sleep(0.1)
    run("xdotool", "click", "1")
    time.sleep(0.2)


def keys(*names):
    run("xdotool", "key", "--delay", "60", *names)


def type_text(text):
    run("xdotool", "type", "--delay", "60", "--", text)


def clipboard():
    return attempt("xsel", "--clipboard", "--output")


def copied(wid, point, top=0):
    """What the pupil gets by clicking into a box, selecting all and copying."""
    run("xsel", "--clipboard", "--clear")
    click(wid, point, top)
    keys("ctrl+a", "ctrl+c")
    return wait_for("the clipboard", clipboard, 5)


def replace_text(wid, point, text):
    click(wid, point)
    keys("ctrl+a", "BackSpace")
    type_text(text)


def screenshot(wid, name):
    path = os.path.join(ARTIFACTS, name + ".png")
    run("import", "-window", wid, path)
    return path


def substance_name(wid):
    """The red name under "Можливо ця речовина", read from the screen: the red letters
    alone, black on white, four times as large, for the OCR."""
    path = screenshot(wid, "substance")
    frame_left, frame_top, _, _ = wine_frame(wid)
    left, top, width, height = SUBSTANCE
    left, top = left + frame_left, top + frame_top
    run("convert", path, "-crop", f"{width}x{height}+{left}+{top}", "+repage",
        "-fx", "(r>0.6 && g<0.4 && b<0.4) ? 0 : 1", "-scale", "400%",
        "-bordercolor", "white", "-border", "20", path)
    return run("tesseract", path, "-", "-l", "ukr", "--psm", "7").strip()


def screen_colour(x, y):
    """The colour of one pixel of the screen, as #RRGGBB."""
    pixel = run("import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-")
    return next(word for word in pixel.splitlines()[-1].split() if word.startswith("#"))[:7]


def caption_colour(wid):
    """The colour of the caption Wine draws, just left of its close box, as on screen."""
    x, y, width, _ = client_rect(wid)
    return screen_colour(x + width - 40, y + 10)


def read_until(read, wanted, timeout=5):
    """What read() gives once it is `wanted`, or its last reading at the time limit: the
    screen may be painted a moment after the clipboard has the result."""
    end = time.monotonic() + timeout
    while True:
        value = read()
        if value == wanted or time.monotonic() > end:
            return value
        time.sleep(0.2)


def in_task_bar(wid):
    """A normal window that does not ask to be left off the task bar."""
    kind = prop(wid, "_NET_WM_WINDOW_TYPE") or "_NET_WM_WINDOW_TYPE_NORMAL"
    skip = "_NET_WM_STATE_SKIP_TASKBAR" in (prop(wid, "_NET_WM_STATE") or "")
    return kind.startswith("_NET_WM_WINDOW_TYPE_NORMAL") and not skip


def open_from_menu(main, title):
    menu, item = MENU[title]
    run("xdotool", "windowactivate", main)
    wait_for("the main window active", lambda: active_window() == int(main), 5)
    keys("F10", *["Right"] * menu, "Down", *["Down"] * item, "Return")
    return shown(title)


# The pupil's Windows is in dark app mode, as many are: the program keeps the light
# colours of its classic look.
run("wine", "reg", "add", r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize",
    "/v", "AppsUseLightTheme", "/t", "REG_DWORD", "/d", "0", "/f")
start = time.monotonic()
process = subprocess.Popen(PROGRAM)
try:
    main = shown(MAIN, 60)
    print(f"main window shown {time.monotonic() - start:.1f} s after the start", flush=True)
    time.sleep(1)
    width, height = size(main)
    menu_bar = height - 432
    check(width == 631 and 15 <= menu_bar <= 40, f"main window client {width}x{height}")
    check(in_task_bar(main), "the main window is not on the task bar")
    check(prop(main, "_NET_WM_ICON") is not None, "the main window has no icon")
    ACTIVE_CAPTION = caption_colour(main)
    screenshot(main, "main")

    # The lesson: continue, L, 680 and 2, compute.
    click(main, CONTINUE, menu_bar)
    question = shown(QUESTION)
    check(size(question) == CLIENT[QUESTION], f"{QUESTION}: client {size(question)}")
    check(not in_task_bar(question), "the question window is on the task bar")
    click(question, L_CHOICE)
    fusion = shown(FUSION)
    gone(QUESTION)
    replace_text(fusion, HEAT, "680")
    replace_text(fusion, MASS, "2")
    click(fusion, COMPUTE)
    check(copied(fusion, RESULT) == "   340.00", f"680 / 2 gives {clipboard()!r}")
    name = read_until(lambda: substance_name(fusion), "Лід")
    check(name == "Лід", f"680 / 2 names {name!r}")
    screenshot(fusion, "heat-of-fusion")
    x, y, _, _ = client(fusion)
    box = screen_colour(x + HEAT[0] + 50, y + HEAT[1])  # right of the digits typed
    check(box == "#FFFFFF", f"the entry box is {box}, not white, with the system in dark mode")

    # A decimal comma: 680 / 1,5.
    replace_text(fusion, MASS, "1,5")
    click(fusion, COMPUTE)
    check(copied(fusion, RESULT) == "   453.33", f"680 / 1,5 gives {clipboard()!r}")

    # A fault: the error box names it, in English; after OK the calculator is active
    # again and the mass entry has the keyboard focus back.
    replace_text(fusion, MASS, "0")
    click(fusion, COMPUTE)
    box = shown("plavlennia")
    run("xsel", "--clipboard", "--clear")
    keys("ctrl+c")
    message = wait_for("the error box's text", clipboard, 5)
    check("Floating point division by zero." in message, f"the error box says {message!r}")
    screenshot(box, "error-box")
    keys("Return")
    gone("plavlennia")
    # Wine keeps the calculator active and sends it the keys, while the X focus stays
    # where openbox put it when the box went (the main window): the caption Wine draws
    # and the keys that follow tell what the pupil sees.
    wait_for("the calculator's caption drawn active again",
             lambda: caption_colour(fusion) == ACTIVE_CAPTION != caption_colour(main), 5)
    keys("BackSpace")
    type_text("4")
    click(fusion, COMPUTE)
    check(copied(fusion, RESULT) == "   170.00", f"680 / 4 typed after the box gives {clipboard()!r}")
    click(fusion, BACK)
    gone(FUSION)

    # The other two calculators, through the question window.
    for choice, title in ((Q_CHOICE, "Визначення кількості теплоти"), (M_CHOICE, "Визначення маси")):
        click(main, CONTINUE, menu_bar)
        click(shown(QUESTION), choice)
        calculator = shown(title)
        check(size(calculator) == CLIENT[title], f"{title}: client {size(calculator)}")
        check(not in_task_bar(calculator), f"{title} is on the task bar")
        click(calculator, BACK)  # it covers the main window's continue button
        gone(title)

    # The windows of the menu: the definitions and the about window, tool windows; the
    # magic triangle, sizeable, with its icon.
    for title in MENU:
        wid = open_from_menu(main, title)
        if title == "Магічний трикутник":
            hints = (prop(wid, "_MOTIF_WM_HINTS") or "").replace(",", " ").split()
            check(prop(wid, "_NET_WM_ICON") is not None, "the magic triangle has no icon")
            actions = prop(wid, "_NET_WM_ALLOWED_ACTIONS") or ""
            check("_NET_WM_ACTION_RESIZE" in actions and "_NET_WM_ACTION_MAXIMIZE_HORZ" in actions,
                  f"the magic triangle cannot be resized or maximised: {actions}")
            triangle = size(wid)
            print(f"magic triangle: client {triangle}, frame {frame_extents(wid)}, hints {hints}",
                  flush=True)
        else:
            check(size(wid) == CLIENT[title], f"{title}: client {size(wid)}")
            check(not in_task_bar(wid), f"{title} is on the task bar")
            actions = prop(wid, "_NET_WM_ALLOWED_ACTIONS") or ""
            check("RESIZE" not in actions and "MAXIMIZE" not in actions,
                  f"{title} can be resized or maximised: {actions}")
    # Every window was seen: the main window, the question, the three calculators and the
    # fourteen of the menu. Of those on screen now only the main window and the magic
    # triangle, which can be minimised, are on the task bar.
    check(len({MAIN, QUESTION, FUSION, *CLIENT, *MENU}) == 19, "not every window was seen")
    on_bar = [t for t in [MAIN, *CLIENT, *MENU] if window(t) and in_task_bar(window(t))]
    check(on_bar == [MAIN, "Магічний трикутник"], f"on the task bar: {on_bar}")

    # The main window's close box (the system's close command) ends the program.
    run("wmctrl", "-c", MAIN)
    status = process.wait(20)
    check(status == 0, f"exit status {status}")
except Exception:
    run("import", "-window", "root", os.path.join(ARTIFACTS, "failure.png"))
    raise
finally:
    if process.poll() is None:
        process.kill()
        process.wait()

if failures:
    print(f"{len(failures)} checks failed")
    sys.exit(1)
print("the Windows program: every check passed")
