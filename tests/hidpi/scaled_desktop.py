# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on a 2048×1536 desktop, once at scale 1 and once with
QT_SCALE_FACTOR=2: at scale 2 the main window is twice the size, still centred with the
window manager's real frame, and its screenshot shows the frame strips twice as thick
and the background picture in its own colours only (enlarged without smoothing).

Usage: scaled_desktop.py PROGRAM ARTIFACT_DIR
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import (  # noqa: E402
    client_rect, frame_extents, run, wait_for, window_id)


PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
os.makedirs(ARTIFACTS, exist_ok=True)
SCREEN = (2048, 1536)
FRAME_BLUE = (0, 114, 184)


def offset_from_centre(wid):
    x, y, w, h = client_rect(wid)
    left, right, top, bottom = frame_extents(wid)
    outer_w, outer_h = w + left + right, h + top + bottom
    return (x - left) - (SCREEN[0] - outer_w) // 2, (y - top) - (SCREEN[1] - outer_h) // 2


def pixels(png):
    """Rows of (r, g, b) of a screenshot, read through ImageMagick's plain PPM."""
    data = subprocess.run(["/usr/bin/convert", png, "-compress", "none", "ppm:-"],
                          check=True, capture_output=True, text=True).stdout.split()
    w, h = int(data[1]), int(data[2])
    values = list(map(int, data[4:]))
    return [[tuple(values[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]


def band(image, x, y, dx, dy):
    """Length of the run of frame blue from (x, y) in direction (dx, dy)."""
    n = 0
    while 0 <= y < len(image) and 0 <= x < len(image[0]) and image[y][x] == FRAME_BLUE:
        n, x, y = n + 1, x + dx, y + dy
    return n


def main_window_at(scale):
    env = dict(os.environ, QT_SCALE_FACTOR=str(scale))
    process = subprocess.Popen([PROGRAM], env=env)
    try:
        wid = wait_for("the main window", lambda: window_id(process.pid, "Зелвара"))
        wait_for("the frame", lambda: frame_extents(wid))
        # Window geometry is in whole scaled units, so a frame side of one device pixel
        # (half a unit at scale 2) can put the window one device pixel off.
        centred = lambda: all(abs(d) <= scale - 1 for d in offset_from_centre(wid))
        try:
            wait_for("the window centred", centred, timeout=5)
        except TimeoutError:
            raise AssertionError(f"scale {scale}: off centre by {offset_from_centre(wid)}")
        time.sleep(0.3)
        png = os.path.join(ARTIFACTS, f"main-scale-{scale}.png")
        run("import", "-window", wid, png)
        return client_rect(wid)[2:], pixels(png)
    finally:
        process.kill()
        process.wait()


(w1, h1), one = main_window_at(1)
(w2, h2), two = main_window_at(2)
assert (w2, h2) == (2 * w1, 2 * h1), f"scale 2 client {w2}x{h2}, scale 1 {w1}x{h1}"

# The strips along the left and the bottom, measured across the picture's middle.
menu = next(y for y in range(h1) if one[y][4] == FRAME_BLUE)  # the menu bar above the client
for x, y, dx, dy in ((0, h1 // 2, 1, 0), (w1 // 2, h1 - 1, 0, -1)):
    thin, thick = band(one, x, y, dx, dy), band(two, 2 * x, 2 * y + 1, dx, dy)
    assert thin > 0 and thick == 2 * thin, f"strip at {x},{y}: {thin} at scale 1, {thick} at scale 2"

# The top rows of the background picture, under the menu bar and above the title.
rows = range(menu + 2, menu + 40)
colours = {one[y][x] for y in rows for x in range(12, w1 - 16)}
new = {two[2 * y][x] for y in rows for x in range(24, 2 * (w1 - 16))} - colours
assert not new, f"{len(new)} colours at scale 2 that the picture does not have, e.g. {sorted(new)[:3]}"
print(f"scale 2: {w2}x{h2}, centred; strips twice as thick; picture unsmoothed")
