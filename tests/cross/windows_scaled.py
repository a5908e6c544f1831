# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program under Wine with the screen's density set to 120 and 144 dpi (125 %
and 150 %), as a teacher sets it, on a 1024×768 screen: the main window is its size
times the scale, wholly on the screen, and its blue frame closed all round (no pixel of
the window's sky blue between the strips and the window's edge); the magic triangle,
opened from the menu by keys, lies on the screen, at 150 % made narrower than its stored
size. Wine tells the program the frame Windows would draw round the sizeable triangle
while the window manager draws its own, a few pixels thinner or thicker: of the triangle
its client area must lie wholly on the screen and its title bar within the top and
left edges. Screenshots go to ARTIFACT_DIR.

Usage: windows_scaled.py ARTIFACT_DIR PROGRAM [ARGS...]   e.g. ... wine plavlennia.exe
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import active_window, attempt, client_rect, run, wait_for  # noqa: E402

ARTIFACTS, PROGRAM = sys.argv[1], sys.argv[2:]
os.makedirs(ARTIFACTS, exist_ok=True)
SCREEN = (1024, 768)
MAIN, TRIANGLE = "Зелвара", "Магічний трикутник"
FRAME_BLUE, SKY_BLUE = (0, 114, 184), (166, 202, 240)
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)


def window(title):
    for line in attempt("wmctrl", "-l").splitlines():
        wid, _, _, name = (line.split(None, 3) + [""] * 4)[:4]
        if name == title:
            return str(int(wid, 16))
    return None


def frame_extents(wid):
    value = attempt("xprop", "-id", wid, "_NET_FRAME_EXTENTS").split("=")[-1]
    return [int(v) for v in value.split(",")] if "," in value else [0, 0, 0, 0]


def whole_window(wid):
    """The X window with whatever frame it has: Wine draws the small caption of tool
    windows inside it, the window manager the others' frames round it."""
    x, y, w, h = client_rect(wid)
    left, right, top, bottom = frame_extents(wid)
    return x - left, y - top, w + left + right, h + top + bottom


def on_screen(name, box, dpi):
    x, y, w, h = box
    check(x >= 0 and y >= 0 and x + w <= SCREEN[0] and y + h <= SCREEN[1],
          f"{dpi} dpi: {name} at {x},{y}, {w}x{h}, not wholly on the screen")


def pixels(png):
    data = subprocess.run(["/usr/bin/convert", png, "-compress", "none", "ppm:-"],
                          check=True, capture_output=True, text=True).stdout.split()
    w, h = int(data[1]), int(data[2])
    values = list(map(int, data[4:]))
    return [[tuple(values[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]


def check_frame(png, scale, dpi):
    """The client area is where the frame blue lies: as wide as the window's client times
    the scale, with no sky blue inside it or along its sides and bottom."""
    image = pixels(png)
    blue = [(x, y) for y, row in enumerate(image) for x, c in enumerate(row) if c == FRAME_BLUE]
    left, right = min(x for x, _ in blue), max(x for x, _ in blue)
    top, bottom = min(y for _, y in blue), max(y for _, y in blue)
    width = int(631 * scale + 0.5)  # halves rounded up, as the toolkit does
    check(right - left + 1 == width,
          f"{dpi} dpi: the main window's blue frame {right - left + 1} px wide, not {width}")
    around = [(x, y) for y in range(top, min(bottom + 2, len(image)))
              for x in range(max(left - 1, 0), min(right + 2, len(image[0])))
              if image[y][x] == SKY_BLUE]
    check(not around, f"{dpi} dpi: {len(around)} sky-blue pixels in or along the main window's "
                      f"client area, e.g. {around[:3]}")


def at_dpi(dpi):
    run("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
        "/d", str(dpi), "/f")
    scale = dpi / 96
    process = subprocess.Popen(PROGRAM)
    try:
        main = wait_for("the main window", lambda: window(MAIN), 60, step=0.1)
        time.sleep(1)
        box = whole_window(main)
        on_screen("the main window", box, dpi)
        png = os.path.join(ARTIFACTS, f"main-at-{dpi}-dpi.png")
        run("import", "-window", main, png)
        check_frame(png, scale, dpi)

        run("xdotool", "windowactivate", main)
        wait_for("the main window active", lambda: active_window() == int(main), 5)
        run("xdotool", "key", "--delay", "60", "F10", "Right", "Right", "Right", "Down", "Return")
        triangle = wait_for("the magic triangle", lambda: window(TRIANGLE), 10, step=0.1)
        time.sleep(1)
        box = whole_window(triangle)
        on_screen("the magic triangle's client area", client_rect(triangle), dpi)
        check(box[0] >= 0 and box[1] >= 0, f"{dpi} dpi: the magic triangle's title bar at {box[:2]}")
        if 777 * scale > SCREEN[0]:
            check(box[2] < 777 * scale, f"{dpi} dpi: the magic triangle not made smaller: {box}")
        run("import", "-window", triangle, os.path.join(ARTIFACTS, f"triangle-at-{dpi}-dpi.png"))
        print(f"{dpi} dpi: main {whole_window(main)}, magic triangle {box}", flush=True)
    finally:
        process.kill()
        process.wait()
        run("wineserver", "-w")


for dpi in (120, 144):
    at_dpi(dpi)
if failures:
    sys.exit(f"{len(failures)} checks failed")
print("the Windows program at 120 and 144 dpi: every check passed")
