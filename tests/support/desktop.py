# SPDX-License-Identifier: GPL-3.0-or-later
"""What the desktop checks share: waiting, running X tools, finding the program's
windows (on the X server, and in the accessibility tree as a screen reader finds
them), reading back what the window manager and the X server say of them, and reading
a node's text over AT-SPI.

Commands go to DISPLAY; keys and clicks go to INPUT_DISPLAY where the session sets one
(Weston nested in Xvfb: its seat reads the outer X server's keyboard and pointer).
pyatspi is imported only by the functions that use it: the window-manager checks run
without an accessibility bus."""
import ctypes
import os
import subprocess
import sys
import time

INPUT_DISPLAY = os.environ.get("INPUT_DISPLAY") or os.environ.get("DISPLAY")


def wait_for(what, predicate, timeout=15.0, step=0.02):
    """Polls until the predicate gives something and returns it. A predicate that
    raises counts as not there yet (a window or node that goes away while it is looked
    at); on the time limit, the last such error is chained to the TimeoutError."""
    end = time.monotonic() + timeout
    error = None
    while True:
        try:
            result = predicate()
            error = None
        except Exception as e:  # noqa: BLE001 - any failure of a look means "not yet"
            result, error = None, e
        if result:
            return result
        if time.monotonic() > end:
            raise TimeoutError(f"timed out waiting for {what}") from error
        time.sleep(step)


def idle(*windows, window_manager=True):
    """Returns once the desktop has done everything asked of it so far: the X server every
    request, the window manager every event before now, and the program owning each
    given window every X event before now (its clicks and keys handled, what it drew
    drawn). How a check tells "nothing happened" from "not yet", however slow the
    machine; without windows it waits for the window manager alone (a program held
    stopped answers nothing), and without the window manager for the programs alone. Where keys and clicks reach the program through a nested
    compositor's seat (INPUT_DISPLAY), the compositor's own queue is not seen. The tool
    is DESKTOP_IDLE, or desktop-idle in the build's
    tests/support beside the program's app/."""
    tool = os.environ.get("DESKTOP_IDLE") or os.path.join(
        os.path.dirname(os.path.abspath(sys.argv[1])), "..", "tests", "support", "desktop-idle")
    subprocess.run([tool, *([] if window_manager else ["--without-window-manager"]), *map(str, windows)],
                   check=True)


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def attempt(*args):
    """Output of a query that may fail (a window that went away): empty then."""
    return subprocess.run(args, capture_output=True, text=True).stdout


# ---- windows on the X server -----------------------------------------------------------
def window_id(pid, title):
    """The visible window of the process with this exact title. (xdotool's own name
    search does not match Cyrillic titles reliably, so names are compared here.)"""
    for wid in attempt("xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", "").split():
        if attempt("xdotool", "getwindowname", wid).rstrip("\n") == title:
            return wid
    return None


def client_rect(wid):
    info = run("xwininfo", "-id", wid)
    field = lambda name: int(info.split(name + ":")[1].split()[0])
    return field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")


def frame_extents(wid):
    """Left, right, top, bottom; None until the window manager has framed the window."""
    value = attempt("xprop", "-id", wid, "_NET_FRAME_EXTENTS").split("=")[-1]
    return [int(v) for v in value.replace(",", " ").split()] if "," in value else None


def top_level(wid):
    """The child of the root that holds the window: its frame, or the window itself."""
    while True:
        parent = run("xwininfo", "-children", "-id", wid).split("Parent window id: ")[1].split("\n")[0]
        if "(the root window)" in parent:
            return wid
        wid = parent.split()[0]


class _Rectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort)]


_shape = None


def _input_shape(wid):
    """The rectangles of the window's input region (the X Shape extension's input kind),
    relative to the window: where the X server hands it the pointer's clicks."""
    global _shape
    if _shape is None:
        xlib, xext = ctypes.CDLL("libX11.so.6"), ctypes.CDLL("libXext.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XFree.argtypes = [ctypes.c_void_p]
        xext.XShapeGetRectangles.restype = ctypes.POINTER(_Rectangle)
        xext.XShapeGetRectangles.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                             ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        display = xlib.XOpenDisplay(None)
        assert display, "no X display for the shape of a window"
        _shape = (xlib, xext, display)
    xlib, xext, display = _shape
    count, ordering = ctypes.c_int(), ctypes.c_int()
    rectangles = xext.XShapeGetRectangles(display, int(wid, 0), 2, ctypes.byref(count), ctypes.byref(ordering))
    found = [(r.x, r.y, r.width, r.height) for r in rectangles[:count.value]]
    if rectangles:
        xlib.XFree(rectangles)
    return found


def input_rect(wid):
    """Where on screen a click goes to the window or its frame: the box around the input
    region of the top-level window that holds it. A frame can take clicks beyond what it
    draws (mutter 48's frames take them 12 px around, for resizing) or fewer."""
    frame = top_level(wid)
    left, top, width, height = client_rect(frame)
    shape = _input_shape(frame)
    if not shape:
        return left, top, 0, 0
    x0 = max(0, min(x for x, _, _, _ in shape))
    y0 = max(0, min(y for _, y, _, _ in shape))
    x1 = min(width, max(x + w for x, _, w, _ in shape))
    y1 = min(height, max(y + h for _, y, _, h in shape))
    return left + x0, top + y0, max(0, x1 - x0), max(0, y1 - y0)


def geometry(wid):
    """Client rectangle and frame extents (left, right, top, bottom) of a window."""
    return client_rect(wid), frame_extents(wid) or [0, 0, 0, 0]


def prop(wid, name):
    """The value of a window property as xprop prints it after '=', or None."""
    out = attempt("xprop", "-id", wid, name)
    return out.split("=", 1)[1].strip() if "=" in out else None


def active_window():
    """The window manager's active window (_NET_ACTIVE_WINDOW) as a number."""
    value = attempt("xprop", "-root", "_NET_ACTIVE_WINDOW")
    digits = value.split("#")[-1].strip().split(",")[0] if "#" in value else "0x0"
    return int(digits, 16)


def focused_window():
    """The X keyboard focus, as the top-level client window holding it."""
    out = attempt("xdotool", "getwindowfocus", "-f")
    return int(out) if out.strip() else 0


def mapped(wid):
    """Viewable on screen (not iconified, not withdrawn)."""
    return "IsViewable" in attempt("xwininfo", "-id", wid)


def drawn(wid):
    """The window is on the screen the pupil sees: a part of it that other windows leave
    free is there as the window drew it. Where a nested compositor draws its screen into
    INPUT_DISPLAY, that screen is read; elsewhere the X server's."""
    left, top, width, height = client_rect(wid)
    def rgb(display, *source):
        return subprocess.run(["import", *source, "-depth", "8", "rgb:-"], check=True, capture_output=True,
                              env=dict(os.environ, DISPLAY=display)).stdout
    own = rgb(os.environ["DISPLAY"], "-window", wid)
    seen = rgb(INPUT_DISPLAY, "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "+repage")
    same = sum(own[i:i + 3] == seen[i:i + 3] for i in range(0, min(len(own), len(seen)), 3))
    return same > width * height // 20  # a twentieth: a window in front may cover the rest


def iconic(wid):
    return "Iconic" in (attempt("xprop", "-id", wid, "WM_STATE"))


def stacking(from_wm=True):
    """Client windows from bottom to top: the window manager's list, or where it keeps
    none (or, from_wm False, one that is not the order on screen), the X server's own
    order of the top-level windows, each standing for the first client window inside it
    (the one with a class: window managers name their frame parts too)."""
    out = attempt("xprop", "-root", "_NET_CLIENT_LIST_STACKING") if from_wm else ""
    if "#" in out:
        return [int(w, 16) for w in out.split("#")[-1].replace(",", " ").split()]
    order, taken = [], True
    for line in attempt("xwininfo", "-root", "-tree").splitlines():
        stripped = line.lstrip()
        if not stripped.startswith("0x"):
            continue
        if len(line) - len(stripped) <= 5:  # a child of the root: a frame, or a bare client
            taken = False
        if not taken and ': ("' in stripped:
            order.append(int(stripped.split()[0], 16))
            taken = True
    return list(reversed(order))  # xwininfo lists the topmost first


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True,
                   env=dict(os.environ, DISPLAY=INPUT_DISPLAY))


def pointer_at(x, y, over_x_window=False):
    """Moves the pointer to (x, y). Where a nested compositor's seat passes the pointer on
    (INPUT_DISPLAY), its own pointer can lose step with the outer one on a busy machine
    (it follows the outer pointer's moves, and misses some). Over an X window (which the
    program's display then tells the pointer's place of), the move counts once that
    display has the pointer there too, and a pointer left behind is put back in step by
    pushing it into one corner and then the other, as the session does at start."""
    env = dict(os.environ, DISPLAY=INPUT_DISPLAY)
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True, env=env)
    if INPUT_DISPLAY == os.environ.get("DISPLAY") or not over_x_window:
        return
    def arrived():
        out = attempt("xdotool", "getmouselocation")  # on the program's display
        return out.split()[:2] == [f"x:{x}", f"y:{y}"]
    for _ in range(3):
        try:
            wait_for("the pointer passed on", arrived, 2)
            return
        except TimeoutError:
            width, height = attempt("xdotool", "getdisplaygeometry").split()
            subprocess.run(["xdotool", "mousemove", width, height, "sleep", "0.1", "mousemove", "0", "0",
                            "sleep", "0.1", "mousemove", str(x), str(y)], check=True, env=env)
    raise AssertionError(f"the compositor's pointer does not reach {x}, {y}")


CLICK_HOLD = 0.08  # seconds the button stays down in a click


def click_at(x, y, over_x_window=False):
    pointer_at(x, y, over_x_window)
    time.sleep(0.05)
    # A finger holds the button down for a moment: a press and a release in the same
    # instant is no pupil's click, and KWin on Wayland raises an X window clicked so only
    # now and then (it makes it active all the same).
    subprocess.run(["xdotool", "mousedown", "1", "sleep", str(CLICK_HOLD), "mouseup", "1"], check=True,
                   env=dict(os.environ, DISPLAY=INPUT_DISPLAY))


def click(wid, x, y):
    """A click at (x, y) inside the window's client area."""
    left, top, _, _ = client_rect(wid)
    click_at(left + x, top + y, over_x_window=True)


def screenshot(wid, path):
    run("import", "-window", wid, path)


# ---- the accessibility tree, as a screen reader reads it -------------------------------
def app_by_pid(pid):
    import pyatspi
    return next((a for a in pyatspi.Registry.getDesktop(0) if a and a.get_process_id() == pid), None)


def find(root, role, name):
    import pyatspi
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRole() == role and a.name == name)


def shown_window(app, title):
    """The program's window of this title that is on screen (hidden windows stay in the
    tree, not showing), or None."""
    import pyatspi
    return next((w for w in app if w is not None and w.name == title
                 and w.getState().contains(pyatspi.STATE_SHOWING)), None)


def text_of(accessible):
    t = accessible.queryText()
    return t.getText(0, t.characterCount)
