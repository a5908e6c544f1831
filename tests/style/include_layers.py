# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the program's layers and the shell's rooms include one way only.

Every place below may include itself and the places after it, never one before it:
app, windows, the top of shell/, then its rooms reader, controls, look, desktop, then
the core. The windows reach the shell through its top, its controls and its look only:
what is asked of the desktop and told to screen readers stays inside the shell. Prints
each include that points the wrong way and fails if there is one.
Usage: include_layers.py SOURCE_DIR
"""
import os
import re
import sys

ORDER = ["app", "windows", "shell", "shell/reader", "shell/controls", "shell/look",
         "shell/desktop", "core"]
KEPT_FROM = {"windows": {"shell/reader", "shell/desktop"}}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def place(path):
    """The place of a file given by its path from the source folder, or None."""
    parts = path.split("/")
    if parts[0] == "shell" and len(parts) > 2:
        return "shell/" + parts[1]
    return parts[0] if parts[0] in ORDER else None


def wrong_way_includes(root):
    for top in ("app", "windows", "shell", "core"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    text = source.read()
                for included in INCLUDE.findall(text):
                    to, at = place(included), place(path)
                    if to and (ORDER.index(to) < ORDER.index(at) or to in KEPT_FROM.get(at, ())):
                        yield path, included


def main():
    faults = list(wrong_way_includes(sys.argv[1]))
    for path, included in faults:
        print(f"{path} includes {included}, which it may not reach")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
