# SPDX-License-Identifier: GPL-3.0-or-later
"""Sets up the X display of a compositor's Xwayland on a chosen number, as a desktop's own
launcher does, and runs the compositor with it: the listening sockets (abstract and path),
the lock file and an authority file with a fresh cookie.

Usage: xwayland-display.py NUMBER AUTHORITY-FILE COMPOSITOR [ARGS...]
The compositor gets --xwayland-fd (twice), --xwayland-display and --xwayland-xauthority.
"""
import os
import secrets
import socket
import subprocess
import sys

number, authority, command = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
path = f"/tmp/.X11-unix/X{number}"
os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)
lock = f"/tmp/.X{number}-lock"
descriptor = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)  # fails if taken
os.write(descriptor, f"{os.getpid():>10}\n".encode())
os.close(descriptor)
sockets = []
for address in ("\0" + path, path):
    if not address.startswith("\0") and os.path.exists(address):
        os.unlink(address)  # a socket left behind: the lock was free
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.bind(address)
    s.listen(16)
    s.set_inheritable(True)
    sockets.append(s)
subprocess.run(["xauth", "-q", "-f", authority, "add", f":{number}", "MIT-MAGIC-COOKIE-1",
                secrets.token_hex(16)], check=True)
os.execvp(command[0], command + [
    "--xwayland-fd", str(sockets[0].fileno()), "--xwayland-fd", str(sockets[1].fileno()),
    "--xwayland-display", f":{number}", "--xwayland-xauthority", authority])
