# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader gone wild: walks every node of every window of the real program
over AT-SPI, in the states a lesson reaches, and calls every read-only method with
seeded random arguments (children in and out of range, text offsets past either end,
points off the window). The program must answer or refuse each call, never crash or
hang. On a failure it prints the seed and the shortest sequence of steps that still
fails, found by replaying.

Usage: reader_monkey.py PROGRAM [SEED | random]
Without a seed (nor READER_MONKEY_SEED), the seeds of SEEDS run one after another, so
that a run proves the same each time and a red one is reproduced by running it again.
"random" takes a new seed (printed) for a longer, opt-in search; a seed that fails joins
SEEDS.
"""
import hashlib
import os
import random
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import app_by_pid, find, shown_window, wait_for, window_id  # noqa: E402


PROGRAM = sys.argv[1]
SEEDS = [20261216, 7, 424242]
CHOICE = sys.argv[2] if len(sys.argv) > 2 else os.environ.get("READER_MONKEY_SEED", "")
PROBES_PER_NODE = 6
MAX_REPLAYS = 40
SHRINK_SECONDS = 300  # the shortest sequence found by then is printed
BIG = 2**31 - 1


def xdo(*args):
    subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=20)


# ---- the program ---------------------------------------------------------------------
class Program:
    def __init__(self):
        # The toolkit warns of every refused request; the refusals are expected here.
        self.process = subprocess.Popen([PROGRAM], stderr=subprocess.DEVNULL)
        self.app = wait_for("the program in the accessibility tree",
                            lambda: app_by_pid(self.process.pid))
        wait_for("the main window", lambda: self.window("Зелвара"))

    def alive(self):
        return self.process.poll() is None

    def responsive(self):
        """The program still answers a plain question within a few seconds."""
        end = time.monotonic() + 10
        while time.monotonic() < end:
            if not self.alive():
                return False
            try:  # extents are never cached on this side: the program itself must answer
                self.app.getChildAtIndex(0).queryComponent().getExtents(0)
                return True
            except Exception:
                time.sleep(0.2)
        return False

    def windows(self):
        try:
            return [w for w in self.app if w is not None]
        except Exception:
            return []

    def window(self, title):
        try:
            return shown_window(self.app, title)
        except Exception:
            return None

    def x_window(self, title):
        return window_id(self.process.pid, title)

    def stop(self):
        if self.alive():
            self.process.kill()
        self.process.wait()


def act(accessible, name):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index(name))


# ---- the states a lesson reaches -------------------------------------------------------
# Each step brings the program from the state the previous steps left it in to the next;
# each is replayed exactly when a failure is narrowed down.
TRIANGLE, ABOUT, QUESTION, FUSION = ("Магічний трикутник", "Про програму", "Питання",
                                     "Визначення питомої теплоти плавлення")
TITLE = "Зелвара"


def menu_item(p, name):
    main = p.window(TITLE)
    item = wait_for(f"the menu item {name}", lambda: find(main, pyatspi.ROLE_MENU_ITEM, name))
    act(item, "Press")


def open_window(p, item, title):
    menu_item(p, item)
    wait_for(title, lambda: p.window(title))


def close_window(p, title):
    wid = wait_for(f"{title} on screen", lambda: p.x_window(title))
    subprocess.run(["wmctrl", "-i", "-c", wid], timeout=20)  # as the title bar's close box does
    wait_for(f"{title} gone", lambda: p.x_window(title) is None)


def resize(p, title, w, h):
    wid = wait_for(f"{title} on screen", lambda: p.x_window(title))
    xdo("windowsize", "--sync", wid, str(w), str(h))
    time.sleep(0.3)


def maximise(p, title):
    wid = wait_for(f"{title} on screen", lambda: p.x_window(title))
    subprocess.run(["wmctrl", "-i", "-r", wid, "-b", "add,maximized_vert,maximized_horz"], timeout=20)
    time.sleep(0.5)


def scroll(p, title):
    wid = wait_for(f"{title} on screen", lambda: p.x_window(title))
    xdo("mousemove", "--window", wid, "100", "100")
    for _ in range(6):
        xdo("click", "5")
    xdo("click", "7")
    time.sleep(0.2)


def press_button(p, window, name):
    act(wait_for(name, lambda: find(p.window(window), pyatspi.ROLE_PUSH_BUTTON, name)), "Press")


def choose(p, name):
    radio = wait_for(name, lambda: find(p.window(QUESTION), pyatspi.ROLE_RADIO_BUTTON, name))
    act(radio, next(n for n in ("Press", "Toggle", "click")
                    if n in [radio.queryAction().getName(i) for i in range(radio.queryAction().nActions)]))


def error_box(p):
    return next((w for w in p.windows() if w.getRole() == pyatspi.ROLE_ALERT
                 and w.getState().contains(pyatspi.STATE_SHOWING)), None)


def fault(p):
    # Both entries empty: the mass reads as 0, the division fails and the error box opens.
    press_button(p, FUSION, "Обчислити")
    wait_for("the error box", lambda: error_box(p))


def dismiss_error(p):
    box = error_box(p)
    act(wait_for("its OK", lambda: find(box, pyatspi.ROLE_PUSH_BUTTON, "OK")), "Press")
    wait_for("the error box gone", lambda: error_box(p) is None)


def compute(p):
    window = p.window(FUSION)
    for name, value in (("Кількість теплоти, кДж", "680"), ("Маса, кг", "2")):
        entry = wait_for(name, lambda: find(window, pyatspi.ROLE_TEXT, name))
        entry.queryEditableText().setTextContents(value)
    press_button(p, FUSION, "Обчислити")
    result = wait_for("the result box", lambda: find(window, pyatspi.ROLE_TEXT, "Питома теплота плавлення, кДж/кг"))
    wait_for("the result", lambda: result.queryText().characterCount > 0)


def other_calculator(p, current, choice, title):
    window = p.window(current)
    press_button(p, current, "Спочатку")
    wait_for(f"{current} gone", lambda: not window.getState().contains(pyatspi.STATE_SHOWING))
    press_button(p, TITLE, "Продовжити")
    wait_for("the question", lambda: p.window(QUESTION))
    choose(p, choice)
    wait_for(title, lambda: p.window(title))


def open_list(p, title):
    combo = wait_for("the substance list", lambda: find(p.window(title), pyatspi.ROLE_COMBO_BOX, "Назва речовини"))
    action = combo.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index(next(n for n in ("ShowMenu", "Press") if n in names)))
    time.sleep(0.5)


def close_list(p):
    xdo("key", "Escape")
    time.sleep(0.3)


HEAT, MASS = "Визначення кількості теплоти", "Визначення маси"
STATES = [
    ("main window shown", lambda p: None),
    ("magic triangle shown", lambda p: open_window(p, '"Магічний трикутник"', TRIANGLE)),
    ("magic triangle shrunk, scroll bars on", lambda p: resize(p, TRIANGLE, 300, 200)),
    ("magic triangle scrolled", lambda p: scroll(p, TRIANGLE)),
    ("magic triangle maximised, scroll bars off", lambda p: maximise(p, TRIANGLE)),
    ("magic triangle hidden", lambda p: close_window(p, TRIANGLE)),
    ("magic triangle shown again", lambda p: open_window(p, '"Магічний трикутник"', TRIANGLE)),
    ("about window shown", lambda p: open_window(p, "Про програму", ABOUT)),
    ("a definition shown", lambda p: open_window(p, "Конвекція", "Конвекція")),
    ("question shown", lambda p: press_button(p, TITLE, "Продовжити")),
    ("heat-of-fusion calculator shown", lambda p: choose(p, "Знайти питому теплоту плавлення L")),
    ("error box open", fault),
    ("after the fault", dismiss_error),
    ("a result shown", compute),
    ("heat-quantity calculator shown", lambda p: other_calculator(p, FUSION, "Знайти кількість теплоти Q", HEAT)),
    ("substance list open", lambda p: open_list(p, HEAT)),
    ("substance list closed", close_list),
    ("mass calculator shown", lambda p: other_calculator(p, HEAT, "Знайти масу m", MASS)),
]


# ---- the read-only calls ---------------------------------------------------------------
def node_at(p, path):
    node = p.app
    for index in path:
        node = node.getChildAtIndex(index)
        if node is None:
            return None
    return node


def indices(rng, count):
    return [count, count + 1, count + rng.randint(2, 9), -1, -2, BIG, rng.randint(0, count + 3)]


def offsets(rng, count):
    return [-1, -2, 0, count, count + 1, BIG, -BIG, rng.randint(-5, count + 5)]


def near(rng, count):
    """A bad range, but a short one: the toolkit's bus adaptor measures a range character
    by character, so a range of two billion characters keeps any program busy for many
    seconds; that is its limit, not the program's."""
    return rng.randint(-20, count + 20), rng.choice([-1, rng.randint(-20, count + 20)])


def calls_for(node, rng):
    """A few (method, args) pairs for this node, drawn from every read-only method of the
    interfaces it offers."""
    count = node.childCount
    pool = [("child", i) for i in indices(rng, count)]
    pool += [("parent",), ("index in parent",), ("name",), ("description",), ("role",),
             ("role name",), ("states",), ("relations",), ("attributes",), ("interfaces",)]
    interfaces = node.get_interfaces() if hasattr(node, "get_interfaces") else []
    x, y = rng.randint(-50, 2000), rng.randint(-50, 2000)
    if "Component" in interfaces:
        pool += [("extents", rng.choice([0, 1])), ("at point", x, y, rng.choice([0, 1])),
                 ("contains", x, y, 0), ("layer",), ("alpha",)]
    fixed = [("child", count), ("child", count + 1)]  # what crashed once, asked of every node
    if "Text" in interfaces:
        n = node.queryText().characterCount
        o = rng.choice(offsets(rng, n))
        pool += [("text at", o, rng.randint(0, 6)), ("text before", o, rng.randint(0, 6)),
                 ("text after", o, rng.randint(0, 6)), ("string at", o, rng.randint(0, 4))]
        pool += [("text", rng.choice(offsets(rng, n)), rng.choice(offsets(rng, n))),
                 ("character", o),
                 ("character extents", o, rng.choice([0, 1])), ("offset at point", x, y, 0),
                 ("attribute run", o), ("selection", rng.choice([-1, 0, 1, 5])),
                 ("range extents", *near(rng, n), 0),
                 ("caret",)]
        # What hung once: a piece at either end of the text.
        fixed += [("text at", -1, rng.randint(0, 4)), ("text at", n, rng.randint(0, 4)),
                  ("text at", 0, rng.randint(0, 4))]
    if "Action" in interfaces:
        i = rng.choice([-1, 0, 1, 2, 5, BIG])
        pool += [("action name", i), ("action description", i), ("key binding", i)]
    if "Image" in interfaces:
        pool += [("image description",), ("image extents", rng.choice([0, 1]))]
    if "Value" in interfaces:
        pool += [("value",)]
    if "Selection" in interfaces:
        pool += [("selected child", rng.choice([-1, 0, 1, BIG])), ("is selected", rng.choice([-1, 0, BIG]))]
    return fixed + [rng.choice(pool) for _ in range(PROBES_PER_NODE)]


def call(node, method, *a):
    text = lambda: node.queryText()
    table = {
        "child": lambda: node.getChildAtIndex(a[0]),
        "parent": lambda: node.parent,
        "index in parent": lambda: node.getIndexInParent(),
        "name": lambda: node.name,
        "description": lambda: node.description,
        "role": lambda: node.getRole(),
        "role name": lambda: node.getRoleName(),
        "states": lambda: node.getState().getStates(),
        "relations": lambda: [(r.getRelationType(), r.getNTargets()) for r in node.getRelationSet()],
        "attributes": lambda: node.getAttributes(),
        "interfaces": lambda: node.get_interfaces(),
        "extents": lambda: node.queryComponent().getExtents(a[0]),
        "at point": lambda: node.queryComponent().getAccessibleAtPoint(*a),
        "contains": lambda: node.queryComponent().contains(*a),
        "layer": lambda: node.queryComponent().getLayer(),
        "alpha": lambda: node.queryComponent().getAlpha(),
        "text": lambda: text().getText(*a),
        "text at": lambda: text().getTextAtOffset(*a),
        "text before": lambda: text().getTextBeforeOffset(*a),
        "text after": lambda: text().getTextAfterOffset(*a),
        "character": lambda: text().getCharacterAtOffset(*a),
        "character extents": lambda: text().getCharacterExtents(*a),
        "offset at point": lambda: text().getOffsetAtPoint(*a),
        "attribute run": lambda: text().getAttributeRun(a[0], False),
        "selection": lambda: text().getSelection(*a),
        "string at": lambda: text().getStringAtOffset(*a),
        "range extents": lambda: text().getRangeExtents(*a),
        "caret": lambda: text().caretOffset,
        "action name": lambda: node.queryAction().getName(*a),
        "action description": lambda: node.queryAction().getDescription(*a),
        "key binding": lambda: node.queryAction().getKeyBinding(*a),
        "image description": lambda: node.queryImage().imageDescription,
        "image extents": lambda: node.queryImage().getImageExtents(*a),
        "value": lambda: node.queryValue().currentValue,
        "selected child": lambda: node.querySelection().getSelectedChild(*a),
        "is selected": lambda: node.querySelection().isChildSelected(*a),
    }
    return table[method]()


def walk(p, rng, max_nodes=400):
    """Every node of every window, breadth first, as paths of child indices from the
    application."""
    paths, queue = [], [[i] for i in range(p.app.childCount)]
    while queue and len(paths) < max_nodes:
        path = queue.pop(0)
        node = node_at(p, path)
        if node is None:
            continue
        paths.append(path)
        queue += [path + [i] for i in range(node.childCount)]
    return paths


# ---- one run: the states in order, the calls in between ---------------------------------
def run(steps):
    """Replays `steps` (("state", index) or ("call", path, method, args)) on a fresh
    program. Returns the index of the step at which the program died or hung, or None."""
    p = Program()
    try:
        for n, step in enumerate(steps):
            if step[0] == "state":
                try:
                    STATES[step[1]][1](p)
                except Exception:
                    pass  # a state this shortened sequence cannot reach: carry on from here
            else:
                _, path, method, args = step
                try:
                    node = node_at(p, path)
                    if node is not None:
                        call(node, method, *args)
                except Exception:
                    pass  # a refusal is an answer
            if not p.alive() or (step[0] == "call" and n % 50 == 0 and not p.responsive()):
                return n
        return None if p.responsive() else len(steps) - 1
    finally:
        p.stop()


def outcome(p):
    if p.alive():
        return "stopped answering"
    code = p.process.returncode
    return f"died (signal {-code})" if code < 0 else f"died (exit status {code})"


def explore(rng):
    """The seeded tour: records every step; stops at the first that kills the program."""
    p = Program()
    steps = []
    try:
        for index, (name, enter) in enumerate(STATES):
            steps.append(("state", index))
            enter(p)
            if not p.alive() and p.process.returncode == 0:
                raise RuntimeError(f"the program ended normally on entering: {name}")
            if not p.alive():
                return steps, len(steps) - 1, outcome(p)
            paths = walk(p, rng)
            calls = 0
            for path in paths:
                node = node_at(p, path)
                if node is None:
                    continue
                try:
                    plan = calls_for(node, rng)
                except Exception:
                    plan = [("child", node.childCount if node else 0)]
                for method, *args in plan:
                    steps.append(("call", path, method, args))
                    began = time.monotonic()
                    try:
                        call(node, method, *args)
                    except Exception:
                        pass
                    if time.monotonic() - began > 2:
                        print(f"  slow: {describe(steps[-1])}: {time.monotonic() - began:.1f} s", flush=True)
                    calls += 1
                    if not p.alive():
                        return steps, len(steps) - 1, outcome(p)
                if not p.responsive():
                    return steps, len(steps) - 1, outcome(p)
            print(f"  {name}: {len(paths)} nodes, {calls} calls", flush=True)
        return steps, None, None
    finally:
        p.stop()


def shortest(steps, failing):
    """Drops steps while the program still fails, one chunk at a time, halving the chunk
    size (delta debugging), within MAX_REPLAYS runs and SHRINK_SECONDS."""
    current = steps[: failing + 1]
    replays = 0
    deadline = time.monotonic() + SHRINK_SECONDS
    # First guess: the states and the calls on the last node, where the failure showed.
    last = len(current)
    while last > 0 and current[last - 1][0] == "call" and current[last - 1][1] == current[-1][1]:
        last -= 1
    guess = [s for s in current[:last] if s[0] == "state"] + current[last:]
    if len(guess) < len(current):
        replays += 1
        at = run(guess)
        if at is not None:
            current = guess[: at + 1]
    chunk = max(1, len(current) // 2)
    more = lambda: replays < MAX_REPLAYS and time.monotonic() < deadline
    while chunk >= 1 and more():
        i, shrunk = 0, False
        while i < len(current) - 1 and more():
            candidate = current[:i] + current[i + chunk:]
            if len(candidate) < len(current):
                replays += 1
                at = run(candidate)
                if at is not None:
                    current, shrunk = candidate[: at + 1], True
                    continue
            i += chunk
        if not shrunk:
            chunk //= 2
    return current


def describe(step):
    if step[0] == "state":
        return f"state: {STATES[step[1]][0]}"
    _, path, method, args = step
    return f"node {path}: {method}({', '.join(map(str, args))})"


def tour(seed):
    print(f"reader monkey: seed {seed}", flush=True)
    rng = random.Random(seed)
    started = time.monotonic()
    steps, failing, kind = explore(rng)
    calls = sum(1 for s in steps if s[0] == "call")
    # The same seed makes the same steps: the digest shows it from run to run.
    digest = hashlib.sha256(repr(steps).encode()).hexdigest()[:12]
    if failing is None:
        print(f"reader monkey: {calls} calls in {len(STATES)} states, steps {digest}, no crash, "
              f"no hang ({time.monotonic() - started:.0f} s)")
        return 0
    print(f"reader monkey: FAILED with seed {seed}: the program {kind} by step {failing + 1}, "
          f"{describe(steps[failing])}", flush=True)
    minimal = shortest(steps, failing)
    print(f"shortest failing sequence ({len(minimal)} steps; replay with seed {seed}):")
    for step in minimal:
        print("  " + describe(step))
    return 1


def main():
    if CHOICE == "random":
        seeds = [time.time_ns() % 10**9]
    elif CHOICE:
        seeds = [int(CHOICE)]
    else:
        seeds = SEEDS
    return max(tour(seed) for seed in seeds)


if __name__ == "__main__":
    sys.exit(main())
