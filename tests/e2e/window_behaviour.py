# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's windows under one real window manager (the session's DESKTOP_WM),
worked as a pupil works them: real clicks on title bars, frames and buttons, real keys;
stacking and activation read from the window manager (_NET_CLIENT_LIST_STACKING,
_NET_ACTIVE_WINDOW) and the X server, never from the program.

Where a window manager does something of its own that the program cannot change (a
minimise box it draws whatever the hints say, activation it refuses), WM_FACTS states
what it does and the check asserts exactly that: if the window manager changes, or the
program's part regresses where it can be seen, the check fails. Nothing is skipped.

Prints one row of the matrix per check and a closing count.

Usage: window_behaviour.py PROGRAM ARTIFACT_DIR [CHECK-NAME-PART ...]
"""
import ast
import json
import os
import random
import signal
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import (  # noqa: E402
    active_window, attempt, click, click_at, client_rect, drawn, focused_window, frame_extents, iconic,
    idle, input_rect, key, mapped, prop, run, screenshot, wait_for, window_id)
from desktop import stacking as stacking_of  # noqa: E402

PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
ONLY = sys.argv[3:]
WM = os.environ.get("DESKTOP_WM", "openbox")
os.makedirs(ARTIFACTS, exist_ok=True)
# How long anything the checks wait for may take: the program and its window manager held
# to two busy cores beside another desktop (tests/support/slow-machine.sh) answer within
# a few seconds; the limit costs time only when a check fails. A check that something
# does not happen waits for the desktop to be idle instead (idle()), never for a time.
LIMIT = 20
PUPIL_SEES_NEW_WINDOW = 0.5  # seconds from a window's showing to the pupil's click on another
MENU_RETRIES_END = 0.5  # the program's last try for the menu after F10 or Alt, in seconds

MAIN, QUESTION, MASS, HEAT = "Зелвара", "Питання", "Визначення маси", "Визначення кількості теплоти"
VAPOUR = "Пароутворення"
BOX = "plavlennia"  # the program title, from the program's file name
CONTINUE, Q_CHOICE, M_CHOICE, BACK = (219, 357), (43, 119), (48, 248), (283, 413)  # client pixels
COMPUTE = {MASS: (284, 320), HEAT: (283, 336)}
HEAT_MASS, HEAT_LIST, HEAT_RESULT, HEAT_VALUE = (144, 258), (390, 234), (272, 378), (416, 278)

# What each window manager does of its own, whatever the program asks (measured here;
# shared/notes/window-managers.md has the background).
WM_FACTS = {
    # Offers minimise (and maximise) on a fixed-size window whose Motif functions say
    # move and close only.
    "minimise offered on tool windows": {"openbox", "kwin", "plasma"},
    # Offers no minimise on a window that keeps off the task bar (it could not be found
    # again), whatever its frame.
    "no minimise off the task bar": {"xfwm4", "metacity", "gnome"},
    "minimise offered on the main window": {"openbox", "kwin", "plasma"},
    # Publishes no _NET_WM_ALLOWED_ACTIONS at all.
    "no allowed actions": {"weston"},
    # Grants a client's request to activate one of its windows (and a pager's).
    "grants activation": {"openbox", "xfwm4", "metacity", "kwin", "icewm", "weston", "gnome", "plasma"},
    # Grants a client's request to activate another of its windows that the pupil has
    # not clicked (F10 in a calculator asks for the main window).
    "grants requested activation": {"openbox", "xfwm4", "metacity", "kwin", "icewm", "gnome", "plasma"},
    # Moves a window when a pager asks it to (_NET_MOVERESIZE_WINDOW, xdotool).
    "moves windows on request": {"openbox", "xfwm4", "metacity", "kwin", "icewm", "gnome", "plasma"},
    # Iconifies a window when asked to (xdotool windowminimize).
    "iconifies tool windows": {"openbox", "xfwm4", "metacity", "kwin", "plasma"},
    "iconifies the main window": {"openbox", "xfwm4", "metacity", "kwin", "plasma"},
    # IceWM honours the Motif functions: only a window that offers minimise.
    "iconifies sizeable windows": {"openbox", "xfwm4", "metacity", "kwin", "icewm", "plasma"},
    # Rolls a window up into its title bar (_NET_WM_STATE_SHADED); IceWM only one with a
    # sizeable frame; GNOME as its release declares (DECLARED_FACTS).
    "shades": {"openbox", "xfwm4", "metacity", "kwin", "plasma"},
    "shades sizeable windows": {"openbox", "xfwm4", "metacity", "kwin", "icewm", "plasma"},
    # Keeps _NET_CLIENT_LIST_STACKING in the order the windows stand on screen (IceWM's
    # lags behind; Weston keeps none).
    "publishes the stacking order": {"openbox", "xfwm4", "metacity", "kwin", "gnome", "plasma"},
    # Publishes the size of the frame it draws (_NET_FRAME_EXTENTS).
    "publishes frame extents": {"openbox", "xfwm4", "metacity", "kwin", "icewm", "gnome", "plasma"},
    # Keeps the _NET_WM_STATE a client writes before mapping (skip task bar, pager).
    "keeps the client's window states": {"openbox", "xfwm4", "metacity", "kwin", "icewm", "gnome", "plasma"},
    # Closes a window when a pager asks it to (_NET_CLOSE_WINDOW), as its close box does.
    "closes on request": {"openbox", "xfwm4", "metacity", "kwin", "icewm", "gnome", "plasma"},
    # An X11 window manager: it can be held stopped while keys and clicks reach the
    # program, and the X server sees every click on its title bars (a Wayland compositor
    # carries the keys and clicks itself and keeps its own title bars' clicks).
    "x11": {"openbox", "xfwm4", "metacity", "kwin", "icewm"},
    # Closes the active window on Alt+F4 (taking F4 from the program).
    "closes on Alt+F4": {"openbox", "xfwm4", "metacity", "kwin", "icewm", "gnome", "plasma"},
}


# Where releases of a window manager differ, the fact is what the running one declares on
# the root window (_NET_SUPPORTED): mutter 48 no longer rolls windows up, and says so.
DECLARED_FACTS = {
    ("gnome", "shades"): "_NET_WM_STATE_SHADED",
    ("gnome", "shades sizeable windows"): "_NET_WM_STATE_SHADED",
    # Weston 14 publishes the frame extents, Weston 10 does not.
    ("weston", "publishes frame extents"): "_NET_FRAME_EXTENTS",
}


# Facts that came with a release of a window manager and that it declares nothing of:
# they hold from that release on (Weston 10 and 14 measured).
FROM_RELEASE = {
    # Takes a window it is asked to iconify off the screen and tells the X server nothing
    # (its state stays normal, it stays mapped and active); nothing brings it back, and
    # Weston has no task bar. Its frames offer minimise on a sizeable window.
    "hides a window asked to iconify, telling no one": ("weston", 14),
}


def release(wm):
    """The major release number of the window manager."""
    return int(run(wm, "--version").split()[-1].split(".")[0])


def does(fact):
    declared = DECLARED_FACTS.get((WM, fact))
    if declared:
        return declared in attempt("xprop", "-root", "_NET_SUPPORTED").replace(",", " ").split()
    if fact in FROM_RELEASE:
        wm, first = FROM_RELEASE[fact]
        return WM == wm and release(wm) >= first
    return WM in WM_FACTS[fact]


def stacking():
    return stacking_of(from_wm=does("publishes the stacking order"))


class Program:
    def __init__(self):
        self.last_shown = -10.0
        self.process = subprocess.Popen([PROGRAM])
        self.main = wait_for("the main window", lambda: self.window(MAIN), LIMIT)
        wait_for("the main window active", lambda: self.is_active(self.main), LIMIT)
        # Placed again once the frame is known: in place once a pass of the program and
        # the window manager leaves it where it was.
        def settled():
            now = client_rect(self.main)
            idle(self.main)
            return client_rect(self.main) == now
        wait_for("the main window in place", settled, LIMIT)

    def window(self, title):
        return window_id(self.process.pid, title)

    def shown(self, title, timeout=LIMIT):
        wid = wait_for(f"{title} on screen", lambda: (w := self.window(title)) and mapped(w) and w, timeout)
        self.last_shown = time.monotonic()
        return wid

    def gone(self, title, timeout=LIMIT):
        wait_for(f"{title} gone", lambda: not self.window(title), timeout)

    def is_active(self, wid):
        # The window manager and the X server agree (Qt may believe otherwise).
        return active_window() == int(wid) and focused_window() == int(wid)

    def names(self):
        return {int(w): t for t in (MAIN, QUESTION, MASS, HEAT, VAPOUR, BOX) if (w := self.window(t))}

    def wait_active(self, wid, what, timeout=LIMIT):
        try:
            wait_for(what, lambda: self.is_active(wid), timeout)
        except TimeoutError:
            names = self.names()
            raise AssertionError(f"{what}: active {names.get(active_window(), hex(active_window()))}, "
                                 f"focus {names.get(focused_window(), hex(focused_window()))}")

    def wait_in_front(self, wid, under, what, timeout=LIMIT):
        """The window is active and stacked above `under`."""
        try:
            wait_for(what, lambda: self.is_active(wid) and above(wid, under), timeout)
        except TimeoutError:
            names = self.names()
            order = [names.get(w, hex(w)) for w in stacking()]
            raise AssertionError(f"{what}: active {names.get(active_window(), hex(active_window()))}, "
                                 f"stacking bottom to top {order}")

    def look_at_new_window(self):
        if not does("x11"):
            # The pupil looks at a window just opened before clicking another. Under a
            # compositor, whose clicks on title bars the program is never told of, the
            # program takes an activation that comes within a tenth of a second of the
            # compositor's catching up for the compositor's own late choice, and undoes it
            # (check_late_window_manager), unless the X server shows the pointer on that
            # window's frame, which KWin does not always tell it: a click sooner than any
            # pupil's could be undone.
            time.sleep(max(0.0, self.last_shown + PUPIL_SEES_NEW_WINDOW - time.monotonic()))

    def activate(self, wid, edge=None):
        """A click on the window's title bar, as the pupil brings a window forward, or on
        the client point `edge` where the title bar lies under another window."""
        self.look_at_new_window()
        if edge:
            click(wid, *edge)
        elif wid == self.main:
            click_main_edge(self)
        else:
            try:
                click_title(wid)
            except TitleCovered as covered:
                # Where a compositor counts its shadow in the frame that the program centres
                # a window by, the window stands higher than elsewhere, and the calculator
                # can lie over the whole title bar of the window under it: the pupil moves
                # the calculator down out of the way first.
                if not SHADOW.get(WM):
                    raise
                upper = str(covered.by)
                _, upper_top, _, _ = outer_rect(upper)
                down = client_rect(wid)[1] - upper_top + 8
                drag_title(upper, 0, down)
                wait_for("the window in front moved aside", lambda: outer_rect(upper)[1] == upper_top + down, LIMIT)
                click_title(wid)
        self.wait_active(wid, "the window clicked active")

    def popup_open(self):
        """A menu of the program is dropped (an override-redirect window on screen)."""
        for wid in attempt("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                           "--name", "").split():
            if "Override Redirect State: yes" in attempt("xwininfo", "-id", wid):
                return True
        return False

    def menu_in_keyboard_mode(self, what):
        """After F10 or Alt: the main window in front and active, and Down drops "Файл"
        (a menu bar not in keyboard mode would hand Down to a control)."""
        self.wait_active(self.main, f"{what}: the main window active")
        key("Down")
        wait_for(f"{what}: a menu dropped by Down", self.popup_open, LIMIT)

    def leave_menu(self):
        """Esc closes the dropped menu, and the pupil types on once it has gone from the
        screen: keys typed while it goes can be lost before they reach the program
        (under GNOME Shell 48 on a busy machine, 1 run in 25, the release of Esc and
        the next key reached no window of it)."""
        key("Escape")
        wait_for("the menu closed", lambda: not self.popup_open(), LIMIT)

    def open_from_main(self, button=CONTINUE):
        click(self.main, *self.client(button))
        return self.shown(QUESTION)

    def open_calculator(self, title=MASS):
        question = self.open_from_main()
        self.wait_active(question, "the question active")
        choice = M_CHOICE if title == MASS else Q_CHOICE
        click(question, *choice)
        try:
            calculator = self.shown(title, 3)
        except TimeoutError:
            # A compositor shows a window a moment after the X server maps it (XWayland),
            # and a click before then reaches what lay there: the pupil clicks again.
            assert self.window(QUESTION), f"{title} not shown and the question gone"
            click(question, *choice)
            calculator = self.shown(title)
        if does("grants activation"):
            self.wait_active(calculator, f"{title} active")
        return calculator

    def open_definition(self, title, right, down):
        """From the main window's menu by keys: F10, `right` titles on, `down` items down."""
        click_main_edge(self)
        self.wait_active(self.main, "the main window active")
        key("F10")
        self.menu_in_keyboard_mode("F10 in the main window")
        self.leave_menu()
        key(*["Right"] * right + ["Down"] * (down + 1) + ["Return"])
        return self.shown(title)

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


def above(upper, lower):
    order = stacking()
    return int(upper) in order and int(lower) in order and order.index(int(upper)) > order.index(int(lower))


# The shadow a compositor draws around every frame, counted in the frame extents it
# publishes; it takes no clicks, and what lies under it can be clicked.
SHADOW = {"weston": 32}
UNTOLD_TITLE_HEIGHT = 24  # Weston's title bars, 27 px, less a margin


def visible_frame(wid):
    """Left, right, top, bottom of the frame the pupil sees around the window; where the
    window manager does not publish it, only the title bar's height is known."""
    extents = frame_extents(wid) or [0, 0, 0, 0]
    if not does("publishes frame extents"):
        # Where the title bar lies is not told; it is drawn right above the window.
        assert extents == [0, 0, 0, 0], f"{WM} now publishes frame extents"
        return [0, 0, UNTOLD_TITLE_HEIGHT, 0]
    shadow = SHADOW.get(WM, 0)
    assert extents == [0, 0, 0, 0] or min(extents) >= shadow, f"frame extents {extents}, no shadow of {shadow}"
    return [max(0, side - shadow) for side in extents]


def outer_rect(wid):
    left, top, width, height = client_rect(wid)
    el, er, et, eb = visible_frame(wid)
    return left - el, top - et, width + el + er, height + et + eb


TITLE_CLICKS = {}  # window: when its title bar was last clicked (or released after a drag)
DOUBLE_CLICK_TIME = 0.6  # GTK's 400 ms, and room


def click_title(wid):
    """A real click on the window's title bar, on the widest part of it where no other
    window takes the click (its frame's input region, which can reach beyond what it
    draws), clear of the icon and the buttons at its ends: in its middle row if that is
    free, else in the row nearest to it that is."""
    left, top, width, _ = client_rect(wid)
    height = visible_frame(wid)[2]
    assert height > 4, f"no title bar above {wid}"
    order = stacking()
    uppers = {w: clicks_taken(str(w)) for w in (order[order.index(int(wid)) + 1:] if int(wid) in order else [])
              if mapped(str(w))}
    middle = top - max(3, height // 2)
    for y in sorted(range(top - height + 2, top - 1), key=lambda row: abs(row - middle)):
        spans = [(left + 48, left + width - 80)]
        for x0, y0, w0, h0 in uppers.values():
            if y0 <= y < y0 + h0:
                spans = [piece for a, b in spans for piece in ((a, min(b, x0)), (max(a, x0 + w0), b))
                         if piece[1] - piece[0] >= 30]
        if spans:
            a, b = max(spans, key=lambda span: span[1] - span[0])
            # Two clicks on one title bar within the double-click time make a double click
            # (which metacity answers without raising), and Weston counts a click on another
            # title bar just after a drag as one too: a pupil's next click comes later.
            last = max(TITLE_CLICKS.get(wid, -10.0), TITLE_CLICKS.get("drag", -10.0))
            time.sleep(max(0.0, last + DOUBLE_CLICK_TIME - time.monotonic()))
            click_at((a + b) // 2, y)
            TITLE_CLICKS[wid] = time.monotonic()
            return
    raise TitleCovered(wid, [w for w, (_, y0, _, h0) in uppers.items() if y0 < top and y0 + h0 > top - height][-1])


class TitleCovered(AssertionError):
    def __init__(self, wid, by):
        super().__init__(f"the title bar of {wid} is covered by {by}")
        self.by = by


def clicks_taken(wid):
    """Where on screen a click goes to the window or its frame. A compositor that draws a
    shadow takes clicks on the frame it draws alone, whatever the X server's input region
    of the frame window (all of it, shadow included, under Weston)."""
    return outer_rect(wid) if SHADOW.get(WM) else input_rect(wid)


def alt_f4():
    """Alt+F4 as a pupil presses it: Alt held a moment before F4. (Pressed within a
    millisecond, a busy compositor's XWayland handed the program the Alt after the
    close that F4 made, to the window that came active then, as a lone Alt: 2 runs in
    25 under GNOME Shell 48.)"""
    env = dict(os.environ, DISPLAY=os.environ.get("INPUT_DISPLAY") or os.environ["DISPLAY"])
    subprocess.run(["xdotool", "keydown", "alt", "sleep", "0.1", "key", "F4", "sleep", "0.05", "keyup", "alt"],
                   check=True, env=env)


def drag_title(wid, dx, dy):
    """Drags the window by the middle of its title bar, pressed, moved in steps, released."""
    left, top, width, _ = client_rect(wid)
    x, y = left + width // 2, top - visible_frame(wid)[2] // 2
    env = dict(os.environ, DISPLAY=os.environ.get("INPUT_DISPLAY") or os.environ["DISPLAY"])
    steps = [("mousemove", str(x), str(y)), ("mousedown", "1")] + \
        [("mousemove", str(x + dx * i // 10), str(y + dy * i // 10)) for i in range(1, 11)] + [("mouseup", "1")]
    for step in steps:
        subprocess.run(["xdotool", *step], check=True, env=env)
        time.sleep(0.03)
    TITLE_CLICKS["drag"] = time.monotonic()


def click_main_edge(p):
    """A click on the main window's left blue edge, below the menu bar."""
    p.look_at_new_window()
    click(p.main, *p.client((4, 300)))


def minimise(wid):
    """Asks the window manager to iconify the window; False if it would not (once it has
    dealt with the request)."""
    attempt("xdotool", "windowminimize", wid)
    idle()
    return iconic(wid)


def lost_when_minimised(wid, do):
    """Where the compositor hides a window asked to iconify and tells no one (FROM_RELEASE),
    does the request `do` and asserts exactly that: the window was on the pupil's screen,
    is gone from it, and the X server still has it mapped and normal. The window is lost to
    the pupil and to the program alike, so the check ends with it: True. False elsewhere,
    with nothing done."""
    if not does("hides a window asked to iconify, telling no one"):
        return False
    assert drawn(wid), "the window is not on the screen before it is minimised"
    do(wid)
    wait_for("the window off the screen", lambda: not drawn(wid), LIMIT)
    idle()  # the compositor's window manager has done all it does
    assert mapped(wid) and not iconic(wid), f"{WM} now tells the X server of a window it minimised"
    return True


def shaded(wid):
    return "_NET_WM_STATE_SHADED" in (prop(wid, "_NET_WM_STATE") or "")


def allowed(wid):
    return prop(wid, "_NET_WM_ALLOWED_ACTIONS")


def offers(wid, action):
    return "_NET_WM_ACTION_" + action in (allowed(wid) or "")


def pixels(wid, box, name):
    x, y, w, h = box
    path = os.path.join(ARTIFACTS, f"{WM}-{name}.png")
    run("import", "-window", wid, "-crop", f"{w}x{h}+{x}+{y}", "+repage", path)
    return subprocess.run(["/usr/bin/convert", path, "-depth", "8", "rgb:-"], check=True,
                          capture_output=True).stdout


# ---------------------------------------------------------------------------- frames

def check_runs_on_xwayland(p):
    assert os.environ.get("WAYLAND_DISPLAY"), "not a Wayland session"
    assert p.main, "no X window"  # found on XWayland's display: the program chose xcb


def check_hints(p):
    question = p.open_from_main()
    for title, wid in ((MAIN, p.main), (QUESTION, question)):
        hints = prop(wid, "_MOTIF_WM_HINTS")
        assert hints == "0x3, 0x24, 0xa, 0x0, 0x0", f"{title}: Motif hints {hints}"
    size = attempt("xprop", "-id", question, "WM_NORMAL_HINTS")
    assert "minimum size: 545 by 450" in size and "maximum size: 545 by 450" in size, size


def check_ordinary_stacking_hints(p):
    """Tool windows are transient for nothing, and only the main window has a task-bar
    entry, also when shown again."""
    def off_task_bar(title, wid):
        assert prop(wid, "WM_TRANSIENT_FOR") is None, f"{title} is transient for {prop(wid, 'WM_TRANSIENT_FOR')}"
        states = prop(wid, "_NET_WM_STATE") or ""
        if not does("keeps the client's window states"):
            # It rewrites the states of a window it maps (and has no task bar).
            assert "SKIP_TASKBAR" not in states, f"{WM} now keeps the window states: {states!r}"
            return
        assert "_NET_WM_STATE_SKIP_TASKBAR" in states, f"{title} on the task bar: {states!r}"
        assert prop(wid, "_NET_WM_WINDOW_TYPE") == "_NET_WM_WINDOW_TYPE_NORMAL", prop(wid, "_NET_WM_WINDOW_TYPE")

    question = p.open_from_main()
    off_task_bar(QUESTION, question)
    # Hidden and shown again, a window is still off the task bar.
    p.wait_active(question, "the question active")
    click(question, *M_CHOICE)
    mass = p.shown(MASS)
    p.wait_active(mass, "the calculator active")  # placed and ready for the click
    click(mass, *BACK)
    p.gone(MASS)
    p.wait_active(p.main, "the main window active after Спочатку")
    off_task_bar(f"{QUESTION}, shown again", p.open_from_main())
    off_task_bar(VAPOUR, p.open_definition(VAPOUR, 2, 5))
    states = prop(p.main, "_NET_WM_STATE") or ""
    assert "SKIP_TASKBAR" not in states, f"the main window is off the task bar: {states!r}"


def check_allowed_actions(p):
    question = p.open_from_main()
    for title, wid, fact in ((QUESTION, question, "minimise offered on tool windows"),
                             (MAIN, p.main, "minimise offered on the main window")):
        if does("no allowed actions"):
            assert allowed(wid) is None, f"{title}: {WM} now publishes allowed actions: {allowed(wid)}"
            continue
        assert not offers(wid, "MAXIMIZE") or does(fact), f"{title} offers maximise"
        assert not offers(wid, "RESIZE") or does(fact), f"{title} offers resizing"
        assert offers(wid, "CLOSE"), f"{title} offers no close"
        assert offers(wid, "MINIMIZE") == does(fact), \
            f"{title}: minimise offered {offers(wid, 'MINIMIZE')}, expected {does(fact)} under {WM}"


def check_main_icon(p):
    icon = attempt("xprop", "-notype", "-id", p.main, "_NET_WM_ICON")
    assert "(32 x 32)" in icon, f"main window icon: {icon[:80]!r}"


def check_no_tool_icon(p):
    """Tool windows carry a 16 x 16 icon with nothing in it, so that no window manager
    puts an icon of its own, or the desktop entry's, on their frames."""
    icon = attempt("xprop", "-notype", "-id", p.open_from_main(), "_NET_WM_ICON")
    head, blank_size, art = icon.partition("Icon (16 x 16):")
    assert blank_size and "Icon (" not in head + art, f"the question window's icons: {icon[:80]!r}"
    assert not art.strip(), f"the question window's icon is not blank: {art[:80]!r}"


def check_entry_name(p):
    """With the desktop entry installed, GNOME names the active program by the entry's
    name, having matched the windows' class to the entry: in the top bar, where it has an
    application menu there, else as the shell's window tracker has it, from which the
    dash and the window switcher name it (the top bar of later releases names no
    program)."""
    entry = [d for d in os.environ.get("XDG_DATA_DIRS", "").split(":")
             if os.path.exists(os.path.join(d, "applications", "plavlennia.desktop"))]
    assert entry, "no desktop entry in XDG_DATA_DIRS (the entry sets one up)"
    click_main_edge(p)
    p.wait_active(p.main, "the main window active")
    if shell_eval("'appMenu' in Main.panel.statusArea"):
        where, script = "the top bar", "Main.panel.statusArea.appMenu._label.text"
    else:
        # An application the tracker made up for a window it matched to no entry has an
        # id of its own ("window:…").
        where, script = "the window tracker", """(app => app && `${app.get_id()}: ${app.get_name()}`)(
            Shell.WindowTracker.get_default().focus_app)"""
    wanted = "Плавлення" if where == "the top bar" else "plavlennia.desktop: Плавлення"
    name = lambda: shell_eval(script)
    try:
        wait_for(f"the name in {where}", lambda: name() == wanted, 4)
    except TimeoutError:
        raise AssertionError(f"{where} reads {name()!r}")


def shell_eval(script):
    """The value of a GNOME Shell script, as JSON."""
    out = run("gdbus", "call", "--session", "--dest", "org.gnome.Shell", "--object-path", "/org/gnome/Shell",
              "--method", "org.gnome.Shell.Eval", script)
    ok, _, value = out.strip()[1:-1].partition(", ")
    assert ok == "true", f"GNOME Shell could not run {script!r}: {value}"
    return json.loads(ast.literal_eval(value)) if value.strip("'") else None


def check_sizeable_window(p):
    click_main_edge(p)
    p.wait_active(p.main, "the main window active")
    key("F10")
    p.menu_in_keyboard_mode("F10 in the main window")
    p.leave_menu()
    key("Left", "Down", "Return")  # "Довідка", "Магічний трикутник"
    triangle = p.shown("Магічний трикутник")
    icon = attempt("xprop", "-notype", "-id", triangle, "_NET_WM_ICON")
    assert "(32 x 32)" in icon, f"the triangle window's icon: {icon[:80]!r}"
    hints = prop(triangle, "_MOTIF_WM_HINTS")
    assert hints is None or hints.split(", ")[1] == "0x3e", f"Motif hints {hints}"
    assert prop(triangle, "WM_TRANSIENT_FOR") is None, "the triangle window is transient"
    assert ("SKIP_TASKBAR" in (prop(triangle, "_NET_WM_STATE") or "")) == does("keeps the client's window states"), \
        "the triangle window's task-bar entry"
    if does("no allowed actions"):
        assert allowed(triangle) is None, f"{WM} now publishes allowed actions"
        return
    missing = [a for a in ("MINIMIZE", "MAXIMIZE", "RESIZE") if not offers(triangle, a)]
    expected = ["MINIMIZE"] if does("no minimise off the task bar") else []
    assert missing == expected, f"the triangle window does not offer {missing} (expected {expected})"


# ---------------------------------------------------------------------------- stacking

def check_main_comes_to_front(p):
    """The main window comes in front of the calculator when the pupil clicks its title
    bar or its blue edge; the calculator comes back the same way."""
    calculator = p.open_calculator()
    p.wait_in_front(calculator, p.main, "the calculator in front")
    # The calculator lies over the middle of the main window's title bar: the pupil has
    # moved it aside a little.
    x, y, _, _ = outer_rect(calculator)
    run("xdotool", "windowmove", calculator, str(x + 220), str(y + 40))
    if does("moves windows on request"):
        wait_for("the calculator moved", lambda: outer_rect(calculator)[0] == x + 220, LIMIT)
    else:
        idle(calculator)  # the window manager has dealt with the request
        assert outer_rect(calculator)[0] == x, f"{WM} now moves windows on request"
        drag_title(calculator, 220, 40)  # as the pupil moves it
        wait_for("the calculator dragged", lambda: outer_rect(calculator)[0] == x + 220, LIMIT)
    for how, do in (("its title bar", lambda: click_title(p.main)), ("its blue edge", lambda: click_main_edge(p))):
        do()
        p.wait_in_front(p.main, calculator, f"the main window in front after a click on {how}")
        click_title(calculator)
        p.wait_in_front(calculator, p.main, "the calculator in front again")


WM_ACTIONS = (  # what the pupil can do to a window through its frame, done as a pager does
    ("minimised", "iconifies tool windows", lambda w: attempt("xdotool", "windowminimize", w),
     lambda w: not iconic(w)),
    ("rolled up", "shades", lambda w: attempt("wmctrl", "-i", "-r", w, "-b", "add,shaded"),
     lambda w: not shaded(w)),
)


def check_tool_window_never_lost(p):
    """A calculator that the window manager minimises or rolls up (where it does) comes
    straight back, whole, in front and active: it has no task-bar entry, and its marked
    choice in Питання opens nothing. The program is held still while the window manager
    acts, so that what the window manager did is seen before the program undoes it."""
    calculator = p.open_calculator()
    for how, fact, do, undone in WM_ACTIONS:
        p.wait_in_front(calculator, p.main, f"the calculator in front before being {how}")
        # The pupil has worked in the calculator first: just after the question window
        # went, the program would still be keeping the calculator active against the
        # window manager's own choice, and would bring it back for that reason alone.
        click(calculator, 4, 300)  # its left blue edge
        idle(calculator)  # the program has had the click
        if how == "minimised" and lost_when_minimised(calculator, do):
            return
        os.kill(p.process.pid, signal.SIGSTOP)
        try:
            do(calculator)
            idle()  # the window manager has dealt with the request (the program is held)
            done = not undone(calculator)
        finally:
            os.kill(p.process.pid, signal.SIGCONT)
        assert done == does(fact), f"{how}: the window manager did {'' if done else 'not '}do it"
        wait_for(f"the calculator back after being {how}", lambda: mapped(calculator) and undone(calculator),
                 LIMIT)
        p.wait_in_front(calculator, p.main, f"the calculator in front after being {how}")


def check_show_brings_back(p):
    """Show brings back the sizeable window minimised or rolled up: whole, in front,
    active."""
    def show_triangle(after=""):
        click_title(p.main)  # clear of the triangle, wherever the window manager puts it
        p.wait_active(p.main, f"the main window active{after}")
        key("F10")
        p.menu_in_keyboard_mode("F10 in the main window")
        p.leave_menu()
        key("Left", "Down", "Return")  # "Довідка", "Магічний трикутник"
        return p.shown("Магічний трикутник")
    triangle = show_triangle()
    for how, _, do, undone in WM_ACTIONS:
        fact = {"minimised": "iconifies sizeable windows", "rolled up": "shades sizeable windows"}[how]
        if how == "minimised" and lost_when_minimised(triangle, do):
            return
        do(triangle)
        idle(triangle)  # the window manager has dealt with the request, the program with its answer
        done = not undone(triangle)
        assert done == does(fact), f"{how}: the window manager did {'' if done else 'not '}do it"
        if not done:
            continue
        show_triangle(f" after the triangle was {how}")
        wait_for(f"the triangle back on screen after {how}", lambda: mapped(triangle) and undone(triangle),
                 LIMIT)
        p.wait_in_front(triangle, p.main, f"the triangle in front after being {how}")


def check_back_restores_main(p):
    mass = p.open_calculator()
    if lost_when_minimised(p.main, minimise):
        return
    main_iconified = minimise(p.main)
    assert main_iconified == does("iconifies the main window"), f"main iconified: {main_iconified}"
    click(mass, *BACK)
    p.gone(MASS)
    wait_for("the main window on screen", lambda: mapped(p.main) and not iconic(p.main), LIMIT)
    p.wait_active(p.main, "the main window active after Спочатку")


def check_error_box(p):
    mass = p.open_calculator()
    for dismiss in ("Return", "Escape", "minimise, then Return"):
        p.wait_active(mass, f"the calculator active before the box ({dismiss})")
        click(mass, *COMPUTE[MASS])  # no substance chosen: a division by zero
        box = p.shown(BOX)
        assert prop(box, "_MOTIF_WM_HINTS") == "0x3, 0x24, 0xa, 0x0, 0x0", prop(box, "_MOTIF_WM_HINTS")
        if dismiss.startswith("minimise") and lost_when_minimised(box, minimise):
            return
        if dismiss.startswith("minimise") and minimise(box):
            wait_for("the box back on screen", lambda: mapped(box) and not iconic(box), LIMIT)
        p.wait_active(box, f"the box active ({dismiss})")
        key(dismiss.split()[-1])
        p.gone(BOX)
        p.wait_active(mass, f"the calculator active again after {dismiss}")
    click(mass, *BACK)


def check_late_window_manager(p):
    """The window manager comes late to what the program did, and picks a window of its
    own when it does: it is held stopped while the pupil makes a choice in Питання, and
    activates the main window just after the calculator has become active (as xfwm4 does
    when it notices late that the question window has gone); the same for Спочатку in the
    calculator, with Пароутворення used before it. The calculator, then Пароутворення,
    ends up active all the same. Under a Wayland compositor nothing is held, and the
    late activation is not made: the program cannot tell it from the pupil's click on a
    title bar, which the compositor keeps to itself, and takes it as the pupil's once the
    compositor has caught up."""
    held = does("x11")
    wm = int(os.environ["DESKTOP_WM_PID"])

    def late(do):
        if not held:
            do()
            return
        os.kill(wm, signal.SIGSTOP)
        try:
            do()
            idle(p.main, window_manager=False)  # the program has done all it does at once
        finally:
            os.kill(wm, signal.SIGCONT)

    def main_activated_of_its_own():
        if not does("x11"):
            return
        attempt("xdotool", "windowactivate", p.main)  # no click: as the window manager's own choice
        idle(p.main)  # the window manager has made it, the program has been told

    vapour = p.open_definition(VAPOUR, 2, 5)
    question = p.open_from_main()
    p.wait_active(question, "the question active")
    late(lambda: click(question, *M_CHOICE))
    calculator = p.shown(MASS)
    p.wait_in_front(calculator, p.main, "the calculator in front after a choice, the window manager late")
    main_activated_of_its_own()
    p.wait_in_front(calculator, p.main, "the calculator in front after the main window's late activation")
    p.activate(vapour)
    p.activate(calculator, edge=(4, 300))
    late(lambda: click(calculator, *BACK))
    p.gone(MASS)
    p.wait_active(vapour, "Пароутворення active after Спочатку, the window manager late")
    main_activated_of_its_own()
    p.wait_active(vapour, "Пароутворення active after the main window's late activation")


def check_close_activates_previous(p):
    """Пароутворення, then the calculator, both used by clicks; closing the calculator
    (Спочатку, the window manager's close, Alt+F4) activates Пароутворення, not the
    main window."""
    ways = [("Спочатку", lambda w: click(w, *BACK))]
    if does("closes on request"):
        ways.append(("the close request", lambda w: attempt("wmctrl", "-i", "-c", w)))
    if does("closes on Alt+F4"):
        ways.append(("Alt+F4", lambda w: alt_f4()))
    vapour = p.open_definition(VAPOUR, 2, 5)
    for (how, close), title in zip(ways, (MASS, HEAT, MASS)):  # each click on the question changes its mark
        calculator = p.open_calculator(title)
        p.activate(vapour)  # its title bar: the main window covers the rest
        p.activate(calculator, edge=(4, 300))  # its left blue edge, below Пароутворення
        close(calculator)
        p.gone(title)
        p.wait_active(vapour, f"Пароутворення active after {how} on the calculator")
        assert above(vapour, p.main), f"after {how}: Пароутворення under the main window"


def check_alt_f4_leaves_no_menu(p):
    """Alt+F4 on a tool window closes it and nothing else: no menu in keyboard mode."""
    vapour = p.open_definition(VAPOUR, 2, 5)
    p.wait_active(vapour, "Пароутворення active")
    alt_f4()
    if not does("closes on Alt+F4"):
        # The keys reach the program: a lone Alt would be none (F4 came between).
        idle(p.main)  # the program has had the keys
        assert p.window(VAPOUR), f"{WM} closed the window on Alt+F4"
        assert not p.popup_open()
        return
    p.gone(VAPOUR)
    p.wait_active(p.main, "the main window active after Alt+F4")
    # Were "Файл" highlighted, Down would drop its menu.
    key("Down")
    idle(p.main)  # the program has had the key
    assert not p.popup_open(), "a menu dropped: Alt+F4 left the menu bar in keyboard mode"


# ---------------------------------------------------------------------------- keyboard menu

def refuses_requested_activation(p, calculator, what):
    """Where the window manager grants no activation that the pupil did not click for,
    F10 or Alt in a calculator leaves the calculator active."""
    if does("grants requested activation"):
        return False
    # The program asks for the main window at once, again at 250 ms, and opens the menu
    # at 500 ms at the latest: idle after that, every request has been answered.
    idle(p.main)
    time.sleep(MENU_RETRIES_END)
    idle(p.main)
    assert p.is_active(calculator), f"{WM} now activates the main window on {what}"
    return True


def check_f10_from_calculator(p):
    mass = p.open_calculator()
    key("F10")
    if refuses_requested_activation(p, mass, "F10"):
        return
    p.wait_in_front(p.main, mass, "the main window in front in menu mode")
    screenshot(p.main, os.path.join(ARTIFACTS, f"{WM}-menu-mode.png"))
    key("Escape")
    p.wait_in_front(mass, p.main, "the calculator in front and active after the menu")
    # Again with "Файл" dropped, and Esc pressed twice while the program is busy: the
    # second Esc reaches the menu's window, which the program hides only after the
    # first, and must still end the menu.
    key("F10")
    p.menu_in_keyboard_mode("F10 again")
    os.kill(p.process.pid, signal.SIGSTOP)
    try:
        key("Escape", "Escape")
        idle()  # the window manager has passed both on (the program is held)
        if os.environ.get("INPUT_DISPLAY"):
            time.sleep(0.3)  # a nested compositor's own queue, which the idle wait does not see
    finally:
        os.kill(p.process.pid, signal.SIGCONT)
    p.wait_in_front(mass, p.main, "the calculator in front and active after Esc twice in a busy program")
    click(mass, *BACK)


def check_alt_from_calculator(p):
    mass = p.open_calculator()
    key("alt")
    if refuses_requested_activation(p, mass, "Alt"):
        return
    p.wait_in_front(p.main, mass, "the main window in front in menu mode")
    # The first title is highlighted: two to the right is "Теплові процеси", whose
    # first item shows the definition of the quantity of heat.
    key("Right", "Right", "Down", "Return")
    definition = p.shown("Кількість теплоти")
    p.wait_active(definition, "the definition active")
    alt_f4() if does("closes on Alt+F4") else attempt("wmctrl", "-i", "-c", definition)
    p.gone("Кількість теплоти")
    p.wait_in_front(mass, p.main, "the calculator in front and active after the definition")
    key("alt")
    p.menu_in_keyboard_mode("Alt again")
    p.leave_menu()
    key("Escape")
    p.wait_in_front(mass, p.main, "the calculator in front and active after the menu")


def check_keys_in_main(p):
    click_main_edge(p)
    p.wait_active(p.main, "the main window active")
    key("F10")
    p.menu_in_keyboard_mode("F10 in the main window")
    p.leave_menu()
    key("Right", "Down", "Return")  # "Види теплообміну", its first item
    p.shown("Теплообмін")


def check_f10_at_random_moments(p):
    """F10 pressed at random moments, many times: right after the pupil clicked into the
    calculator, right after the calculator came back from the menu, and in the main
    window. The menu is in keyboard mode every time, and Esc gives the window back.
    Fixed seeds, so that a failure can be replayed."""
    rng = random.Random(f"f10-{WM}")
    mass = p.open_calculator()
    starts = [("the calculator", mass, lambda: click(mass, *(4, 300)))] * 6 + \
        [("the calculator, just back", mass, lambda: None)] * 6
    if not does("grants requested activation"):
        starts = []  # F10 there leaves the calculator active (checked above)
    tries = [(name, wid, do) for name, wid, do in rng.sample(starts, len(starts))]
    for number, (name, wid, do) in enumerate(tries, 1):
        do()
        time.sleep(rng.uniform(0.0, 0.4))  # the random moment, not a wait for a condition
        key("F10")
        p.menu_in_keyboard_mode(f"try {number} from {name}")
        p.leave_menu()
        key("Escape")
        p.wait_in_front(wid, p.main, f"try {number}: the calculator in front and active again")
    click(mass, *BACK)
    p.gone(MASS)
    for number in range(6):
        click_main_edge(p)
        time.sleep(rng.uniform(0.0, 0.4))
        key("F10")
        p.menu_in_keyboard_mode(f"try {number + 1} in the main window")
        p.leave_menu()
        key("Escape")
        p.wait_active(p.main, "the main window active after the menu")


# ---------------------------------------------------------------------------- calculator

def check_wheel_chooses_nothing(p):
    calculator = p.open_calculator(HEAT)
    click(calculator, *HEAT_LIST)
    key("Down")  # the first substance
    click(calculator, *HEAT_MASS)
    key("2")
    before = pixels(calculator, (328, 224, 145, 21), "list-before-wheel") + \
        pixels(calculator, (384, 268, 65, 21), "value-before-wheel")
    for button in ("5", "5", "4", "5"):  # wheel down, down, up, down over the list
        x, y = HEAT_LIST
        left, top, _, _ = client_rect(calculator)
        subprocess.run(["xdotool", "mousemove", str(left + x), str(top + y), "click", button], check=True,
                       env=dict(os.environ, DISPLAY=os.environ.get("INPUT_DISPLAY") or os.environ["DISPLAY"]))
    idle(calculator)  # the program has had the wheel and drawn what it changed
    after = pixels(calculator, (328, 224, 145, 21), "list-after-wheel") + \
        pixels(calculator, (384, 268, 65, 21), "value-after-wheel")
    assert before == after, "the wheel changed the substance list or the heat of fusion"


def check_result_shows_beginning(p):
    calculator = p.open_calculator(HEAT)
    click(calculator, *HEAT_LIST)
    key("Down")  # Алюміній
    click(calculator, *HEAT_MASS)
    key("3", "period", "4", "e", "3", "3")
    result_box = (208, 368, 129, 21)
    click(calculator, *COMPUTE[HEAT])
    idle(calculator)  # the result computed and drawn
    first = pixels(calculator, result_box, "result-first")
    click(calculator, *HEAT_RESULT)
    key("End")
    click(calculator, *COMPUTE[HEAT])
    idle(calculator)
    again = pixels(calculator, result_box, "result-again")
    assert first == again, "the same result again shows another part of it"


CHECKS = [
    ("runs on XWayland in a Wayland session", check_runs_on_xwayland),
    ("frame hints asked for (Motif, fixed size)", check_hints),
    ("tool windows transient for nothing, off the task bar", check_ordinary_stacking_hints),
    ("allowed actions of the main and tool windows", check_allowed_actions),
    ("the program icon on the main window", check_main_icon),
    ("no icon of the program's on tool windows", check_no_tool_icon),
    ("GNOME names the program from its desktop entry", check_entry_name),
    ("the magic triangle: sizeable, with icon, minimise and maximise", check_sizeable_window),
    ("the main window comes in front of a tool window", check_main_comes_to_front),
    ("Show brings back a minimised or rolled-up window", check_show_brings_back),
    ("Спочатку brings back the minimised main window", check_back_restores_main),
    ("the error box gives the activation back", check_error_box),
    ("closing the window in use activates the one used before", check_close_activates_previous),
    ("a window manager late to a choice or a close: the right window active", check_late_window_manager),
    ("Alt+F4 on a tool window leaves no menu in keyboard mode", check_alt_f4_leaves_no_menu),
    ("F10 in a calculator: the menu in front, then the calculator again", check_f10_from_calculator),
    ("Alt in a calculator opens the menu for the keyboard", check_alt_from_calculator),
    ("F10 in the main window opens the menu for the keyboard", check_keys_in_main),
    ("F10 at random moments", check_f10_at_random_moments),
    ("the mouse wheel over the substance list chooses nothing", check_wheel_chooses_nothing),
    ("a new result shows its beginning", check_result_shows_beginning),
    # Last: KWin on Wayland, having rolled up a window of a program held still, activates
    # no window of the next program that is clicked.
    ("a tool window minimised or rolled up comes straight back", check_tool_window_never_lost),
]

failed = passed = 0
for name, check in CHECKS:
    if check is check_runs_on_xwayland and not os.environ.get("WAYLAND_DISPLAY"):
        continue
    if check is check_entry_name and WM != "gnome":
        continue
    if ONLY and not any(part in name for part in ONLY):
        continue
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
        # The screen as the pupil sees it (under Weston, the outer X server's).
        subprocess.run(["import", "-window", "root", os.path.join(ARTIFACTS, f"{WM}-failed-{check.__name__}.png")],
                       capture_output=True, env=dict(os.environ, DISPLAY=os.environ.get("INPUT_DISPLAY") or os.environ["DISPLAY"]))
    finally:
        program.end()
    print(f"{WM} | {name} | {verdict} | {time.monotonic() - started:.1f} s", flush=True)
print(f"{WM}: {passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
