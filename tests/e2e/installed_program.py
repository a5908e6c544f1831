"""Starts the installed program on the headless desktop, as the application menu does,
and checks that its main window comes up, carries the window class the desktop entry
names, and that closing it through the window manager ends the program cleanly.

Usage: installed_program.py PROGRAM DESKTOP_ENTRY ARTIFACT_DIR
"""
import os
import subprocess
import sys
import time

PROGRAM, DESKTOP_ENTRY, ARTIFACTS = sys.argv[1:4]
os.makedirs(ARTIFACTS, exist_ok=True)


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def wait_for(what, predicate, timeout=15.0):
    end = time.monotonic() + timeout
    while not (result := predicate()):
        if time.monotonic() > end:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(0.02)
    return result


def window_id(pid, title):
    # xdotool's name search misses Cyrillic titles, so the names are compared here.
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True).stdout.split()
    for wid in ids:
        if run("xdotool", "getwindowname", wid).rstrip("\n") == title:
            return wid
    return None


def entry_value(key):
    for line in open(DESKTOP_ENTRY, encoding="utf-8"):
        if line.startswith(key + "="):
            return line.split("=", 1)[1].strip()
    raise AssertionError(f"{key} missing from {DESKTOP_ENTRY}")


# The menu starts the program by the Exec line, found on PATH.
exec_name = entry_value("Exec").split()[0]
assert os.path.samefile(run("sh", "-c", f"command -v {exec_name}").strip(), PROGRAM), \
    f"Exec={exec_name} does not start {PROGRAM}"

process = subprocess.Popen([exec_name])
try:
    main = wait_for("the main window", lambda: window_id(process.pid, "Зелвара"))
    time.sleep(0.3)
    run("import", "-window", main, os.path.join(ARTIFACTS, "installed-main.png"))

    # Task bars group the window under the entry by its class.
    wm_class = run("xprop", "-id", main, "WM_CLASS").split("=", 1)[1]
    classes = [c.strip().strip('"') for c in wm_class.split(",")]
    assert entry_value("StartupWMClass") in classes, f"WM_CLASS {classes}"
    assert "_NET_WM_ICON(CARDINAL)" in run("xprop", "-id", main, "_NET_WM_ICON"), "no window icon"

    # Closing the main window from its frame ends the program.
    run("xdotool", "windowactivate", "--sync", main)
    run("xdotool", "key", "alt+F4")
    status = process.wait(10)
    assert status == 0, f"exit status {status}"
    print("installed program: main window up, closed cleanly")
finally:
    if process.poll() is None:
        process.kill()
        process.wait()
