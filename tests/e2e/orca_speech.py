# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader says while a pupil works the heat-of-fusion window by
keyboard: the name of each entry on the first Tab into it, the result box's number
whole, the identified substance, and each of the three arithmetic fault messages in
the error box. Run inside orca-session.sh, which captures Orca's speech to a file.

Usage: orca_speech.py PROGRAM ARTIFACT_DIR
"""
import os
import re
import shutil
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import app_by_pid, find, text_of  # noqa: E402


PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
CAPTURE = os.environ["SPEECH_CAPTURE"]
os.makedirs(ARTIFACTS, exist_ok=True)


def wait_for(what, predicate, timeout=10.0, step=0.02):
    end = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(step)


def spoken():
    """Everything Orca has said so far, one utterance a line, without the language."""
    with open(CAPTURE, encoding="utf-8", errors="replace") as f:
        return [line.rstrip("\n").split("|", 1)[-1] for line in f]


def says(action, *patterns, timeout=10.0):
    """Does action, then waits until the utterances after it match the patterns, one
    after another in this order, and Orca has gone quiet; returns those utterances."""
    mark = len(spoken())
    action()

    def heard_all():
        rest = iter(spoken()[mark:])
        return all(any(re.search(p, u) for u in rest) for p in patterns)

    try:
        wait_for(f"Orca to say {patterns}", heard_all, timeout)
    except AssertionError:
        raise AssertionError(f"Orca did not say {patterns}; it said {spoken()[mark:]}") from None
    count = len(spoken())  # the rest of what it says about the same thing
    while True:
        time.sleep(0.5)
        if len(spoken()) == count:
            return spoken()[mark:]
        count = len(spoken())


RESULT_NAME = r"Питома теплота плавлення, кДж/кг"


def word(text):
    """An utterance that holds text as a whole word."""
    return r"(^|\s)" + re.escape(text) + r"(\s|$)"


def key(name):
    return lambda: subprocess.run(["xdotool", "key", name], check=True)


def press(accessible):
    """The control's own accessible action, as a screen reader's user activates it."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for name in ("Press", "Toggle", "click"):
        if name in names:
            return lambda: action.doAction(names.index(name))
    raise AssertionError(f"no press action among {names}")


def focused(accessible):
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


transcript = []


def note(step, utterances):
    transcript.append(f"== {step}")
    transcript.extend(utterances)


process = subprocess.Popen([PROGRAM])
try:
    app = wait_for("the program in the accessibility tree", lambda: app_by_pid(process.pid), 15)
    go_on = wait_for("the continue button", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Продовжити"))
    press(go_on)()
    choice = wait_for("the L choice",
                      lambda: find(app, pyatspi.ROLE_RADIO_BUTTON, "Знайти питому теплоту плавлення L"))

    # The window opens with the focus on the (empty) result box.
    note("open the heat-of-fusion window", says(press(choice), RESULT_NAME))
    result = find(app, pyatspi.ROLE_TEXT, "Питома теплота плавлення, кДж/кг")
    heat = find(app, pyatspi.ROLE_TEXT, "Кількість теплоти, кДж")
    mass = find(app, pyatspi.ROLE_TEXT, "Маса, кг")
    compute = find(app, pyatspi.ROLE_PUSH_BUTTON, "Обчислити")
    wait_for("the result box focused", lambda: focused(result))

    # The first Tab into each entry speaks its name.
    note("Tab", says(key("Tab"), r"Кількість теплоти, кДж"))
    subprocess.run(["xdotool", "type", "--delay", "20", "680"], check=True)
    wait_for("680 in the heat entry", lambda: text_of(heat) == "680")
    note("type 680, Tab", says(key("Tab"), r"Маса, кг"))
    subprocess.run(["xdotool", "type", "--delay", "20", "2"], check=True)
    wait_for("2 in the mass entry", lambda: text_of(mass) == "2")

    press(compute)()
    wait_for("the result", lambda: text_of(result) == "   340.00")
    # A pupil's pause before moving on. Orca handles keys ahead of the events it has
    # queued; were the Tab handled before the result box's caret event from the
    # computation, Orca would take that stale event for the focus arriving (the box is
    # focused by then) and take the box over silently.
    time.sleep(1.0)

    # Each box is read by its name and then its whole text, the last character included
    # (a one-character text is otherwise lost altogether).
    note("compute, Tab to the result box", says(key("Tab"), RESULT_NAME, word("340.00")))
    # The window's line that holds the result, in flat review: the name as well.
    note("flat review: current line", says(key("KP_Up"), r"Лід"))
    note("shift+Tab back to the mass", says(key("shift+Tab"), r"Маса, кг", word("2")))
    note("Tab to the result box again", says(key("Tab"), RESULT_NAME, word("340.00")))

    # Each fault's message in the error box; OK closes it.
    for heat_text, mass_text, message in (("680", "0", "Floating point division by zero."),
                                          ("0", "0", "Invalid floating point operation."),
                                          ("1e400", "2", "Floating point overflow.")):
        heat.queryEditableText().setTextContents(heat_text)
        mass.queryEditableText().setTextContents(mass_text)
        wait_for("the entries", lambda: (text_of(heat), text_of(mass)) == (heat_text, mass_text))
        note(f"compute with heat {heat_text}, mass {mass_text}",
             says(press(compute), "^" + re.escape(message) + "$"))
        box = wait_for("the error box", lambda: next(
            (w for w in app if w and w.getRole() == pyatspi.ROLE_ALERT), None))
        ok = wait_for("the OK button", lambda: find(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("OK focused", lambda: focused(ok))
        key("Return")()
        wait_for("the error box to go", lambda: not any(
            w and w.getRole() == pyatspi.ROLE_ALERT for w in app), 5)
        if text_of(result) != "   340.00":
            raise AssertionError(f"the fault changed the result box to {text_of(result)!r}")

    print("\n".join(transcript))
    print("orca-speech: passed")
finally:
    if process.poll() is None:
        process.terminate()
        process.wait(5)
    shutil.copy(CAPTURE, os.path.join(ARTIFACTS, "orca-spoken.txt"))
    with open(os.path.join(ARTIFACTS, "orca-transcript.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(transcript) + "\n")
