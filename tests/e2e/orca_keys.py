# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil's keys and what Orca says to them, for tests run inside orca-session.sh: the
captured speech (SPEECH_CAPTURE, one utterance a line) and Orca's debug log (ORCA_DEBUG,
written line by line), by which a step knows when Orca is done with it."""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import wait_for  # noqa: E402

CAPTURE = os.environ["SPEECH_CAPTURE"]
DEBUG_LOG = os.environ["ORCA_DEBUG"]

transcript = []
# Every step heard, and those that were not: silent (what the step must say was not
# said) or misleading (something was said that must not be); and the announcements Orca
# cut short itself (see cut_at_key).
tally = {"steps": 0, "silent": [], "misleading": [], "cut": []}


class StepFault(AssertionError):
    pass


def spoken():
    """Everything Orca has said so far, one utterance a line, without the language."""
    with open(CAPTURE, encoding="utf-8", errors="replace") as f:
        return [line.rstrip("\n").split("|", 1)[-1] for line in f]


def log_lines():
    with open(DEBUG_LOG, encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


SPEECH_OUTPUT = re.compile(r" - SPEECH OUTPUT: '(.*)' ?[\[{]")


def cut_at_key(lines):
    """What Orca 48 announced at a key press and then cut short at that same key, in the
    log lines given. Orca 48 looks for the active window as it takes up a key press: where
    the key's own effect came first (a window the key opened, or the one a closed window
    left active), it announces that window there, then handles the key, and a key press
    interrupts speech. The voice is stopped within milliseconds, and whether the capture
    got the text before that is a race; such an announcement counts as said, and is
    counted in tally["cut"] (Orca 48: input_event_manager.process_keyboard_event; Orca 43
    does not look for the active window at a key press)."""
    cut, pending, in_press = [], None, False
    for line in lines:
        if "INPUT EVENT MANAGER: Updating window and active window to" in line:
            pending = []
        elif "vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT" in line and pending is not None:
            in_press = True
        elif in_press and "DEFAULT: Interrupting presentation" in line:
            cut.extend(pending)
            pending, in_press = None, False
        elif in_press and "^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT" in line:
            pending, in_press = None, False
        elif pending is not None and not in_press:
            found = SPEECH_OUTPUT.search(line)
            if found:
                pending.append(found.group(1))
    return cut


def heard_since(mark, log_mark):
    """The utterances captured since `mark`, with each announcement Orca cut short at the
    step's key (cut_at_key) heard once: put first where the capture missed it (it came
    before anything else the key brought), and left out where the capture has it twice
    (Orca announced the window again as the window's own events reached it)."""
    said = spoken()[mark:]
    missed = []
    for cut in cut_at_key(log_lines()[log_mark:]):
        at = [i for i, u in enumerate(said) if u.strip() == cut.strip()]
        if not at:
            missed.append(cut)
        elif len(at) > 1:
            del said[at[0]]
    return missed + said


def orca_done(mark):
    """Waits until Orca has handled everything that reached it since the log line
    `mark`: every event it took up is finished, and its log has not grown for a quarter
    of a second (Orca logs each event and key as it takes it up)."""
    end = time.monotonic() + 15
    seen = -1
    while time.monotonic() < end:
        lines = log_lines()
        taken = lines[mark:]
        balanced = (sum("vvvvv PROCESS OBJECT EVENT" in line for line in taken)
                    == sum("^^^^^ PROCESS OBJECT EVENT" in line for line in taken))
        if balanced and len(lines) == seen:
            return
        seen = len(lines) if balanced else -1
        time.sleep(0.25)
    raise AssertionError("Orca never finished what it took up")


def heard_in_order(utterances, patterns):
    """Whether the patterns match the utterances one after another, however the voice
    cut the speech into utterances (^ and $ stand for an utterance's start and end)."""
    text, at = "\n".join(utterances), 0
    for pattern in patterns:
        found = re.compile(pattern, re.MULTILINE).search(text, at)
        if not found:
            return False
        at = found.end()
    return True


def says(step, action, *patterns, absent=None, once=None):
    """Does action, then waits until the utterances after it match the patterns, one
    after another in this order, and Orca is done; returns those utterances. An
    utterance matching `absent` anywhere in them makes the step misleading, and so does
    more than one utterance matching `once`; patterns not heard make it silent. Each
    fault is counted in `tally` and raised as StepFault."""
    mark, log_mark = len(spoken()), len(log_lines())
    tally["steps"] += 1
    action()

    def heard_all():
        return heard_in_order(heard_since(mark, log_mark), patterns)

    try:
        wait_for(f"Orca to say {patterns}", heard_all, 10)
    except TimeoutError:
        orca_done(log_mark)
        said = heard_since(mark, log_mark)
        transcript.append(f"== {step} (silent)")
        transcript.extend(said)
        tally["silent"].append(step)
        raise StepFault(f"{step}: Orca did not say {patterns}; it said {said}") from None
    orca_done(log_mark)
    said = heard_since(mark, log_mark)
    cut = cut_at_key(log_lines()[log_mark:])
    tally["cut"].extend(f"{step}: {u}" for u in cut)
    transcript.append(f"== {step}")
    transcript.extend(said)
    transcript.extend(f"   (cut short by Orca at the key: {u})" for u in cut)
    fault = None
    if absent:
        fault = next((f"Orca said {u!r}" for u in said if re.search(absent, u)), None)
    if not fault and once and sum(bool(re.search(once, u)) for u in said) > 1:
        fault = f"Orca said {once} more than once"
    if fault:
        tally["misleading"].append(step)
        raise StepFault(f"{step}: {fault}: {said}")
    return said


def quietly(action):
    """Does action (typing: Orca does not echo keys here) and waits until Orca is done."""
    log_mark = len(log_lines())
    action()
    orca_done(log_mark)


def key(*names):
    return lambda: subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def orca_key(name):
    """A key with Orca's modifier (Insert) held."""
    return lambda: subprocess.run(["xdotool", "keydown", "Insert", "key", name, "keyup", "Insert"],
                                  check=True)


def typed(text):
    return lambda: subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def word(text):
    """An utterance that holds text as a whole word."""
    return r"(^|\s)" + re.escape(text) + r"([\s.,:]|$)"


def review_to(step, pattern, limit=40):
    """Orca's flat review from the top of the active window, line by line until a line
    holds something that matches, then along that line item by item until Orca says
    the item."""
    said = says(f"{step}: review from the top", orca_key("KP_Home"), r".")
    for _ in range(limit):
        if any(re.search(pattern, u) for u in said):
            break
        said = says(f"{step}: next line", key("KP_Page_Up"), r".")
    else:
        raise AssertionError(f"{step}: no line of flat review holds {pattern}")
    said = says(f"{step}: first item", key("KP_Begin"), r".")
    for _ in range(limit):
        if any(re.search(pattern, u) for u in said):
            return
        said = says(f"{step}: next item", key("KP_Right"), r".")
    raise AssertionError(f"{step}: flat review never reached {pattern}")


def click_reviewed(step, *patterns, absent=None, once=None):
    """Orca's click key on the item under flat review."""
    return says(step, key("KP_Divide"), *patterns, absent=absent, once=once)
