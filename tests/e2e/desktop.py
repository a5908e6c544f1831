# SPDX-License-Identifier: GPL-3.0-or-later
"""What the desktop tests share: waiting, running X tools, finding the program's
windows and reading back what the window manager and the X server say of them.

Commands go to DISPLAY; keys and clicks go to INPUT_DISPLAY where the session sets one
(Weston nested in Xvfb: its seat reads the outer X server's keyboard and pointer)."""
import os
import subprocess
import time

INPUT_DISPLAY = os.environ.get("INPUT_DISPLAY") or os.environ.get("DISPLAY")


def wait_for(what, predicate, timeout=15.0, step=0.02):
    end = time.monotonic() + timeout
    while not (result := predicate()):
        if time.monotonic() > end:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(step)
    return result


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def attempt(*args):
    """Output of a query that may fail (a window that went away): empty then."""
    return subprocess.run(args, capture_output=True, text=True).stdout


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


def iconic(wid):
    return "Iconic" in (attempt("xprop", "-id", wid, "WM_STATE"))


def stacking(from_wm=True):
    """Client windows from bottom to top: the window manager's list, or where it keeps
    none (or, from_wm False, one that is not the order on screen), the X server's own
    order of the top-level frames."""
    out = attempt("xprop", "-root", "_NET_CLIENT_LIST_STACKING") if from_wm else ""
    if "#" in out:
        return [int(w, 16) for w in out.split("#")[-1].replace(",", " ").split()]
    order, top = [], None
    for line in attempt("xwininfo", "-root", "-tree").splitlines():
        stripped = line.lstrip()
        if not stripped.startswith("0x"):
            continue
        depth = len(line) - len(stripped)
        wid = int(stripped.split()[0], 16)
        if depth <= 5:
            top = wid
        elif '"' in stripped and top is not None and wid not in order:
            order.append(wid)
    return list(reversed(order))  # xwininfo lists the topmost first


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True,
                   env=dict(os.environ, DISPLAY=INPUT_DISPLAY))


def click_at(x, y):
    env = dict(os.environ, DISPLAY=INPUT_DISPLAY)
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True, env=env)
    time.sleep(0.05)
    subprocess.run(["xdotool", "click", "1"], check=True, env=env)


def click(wid, x, y):
    """A click at (x, y) inside the window's client area."""
    left, top, _, _ = client_rect(wid)
    click_at(left + x, top + y)


def screenshot(wid, path):
    run("import", "-window", wid, path)
