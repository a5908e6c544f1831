# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind pupil tours the whole program with the Orca screen reader, by keys alone, in a
Ukrainian session: every item of the menu (the twelve definitions, the magic triangle,
the about window, Запустити and at the end Вихід), the three lessons (L, then Q and m
from the question window again), the three faults. The picture buttons (Продовжити,
Обчислити, Спочатку) and the first choice are found with Orca's flat review and pressed
with its click key; the entries are reached by Tab, the choices by the arrow keys.

Every step must be heard, and nothing misleading with it: each window as it opens, once
(the question window too, opened by Orca's own click), its whole text on "where am I"
and on say-all where it has nothing to focus (also after the menu bar), the menu titles
as menus, say-all in an entry reading the window
whole, the reading order of the magic triangle and of the about window, each result as
it appears with the substance found, the decimal comma, each fault's message as the
error box opens and on "where am I", no dropped selection spoken on leaving an entry,
and after OK only the window the pupil returns to. A step that fails is counted (silent:
what it must say was not said; misleading: something was said that must not be) and the
tour goes on from the main window; at the end it prints its figures and fails if any step
did. Run inside orca-session.sh, which captures Orca's speech and keeps its debug log
line by line.

Usage: orca_speech.py PROGRAM ARTIFACT_DIR
"""
import os
import re
import shutil
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import app_by_pid, find, text_of, wait_for  # noqa: E402
from orca_keys import (CAPTURE, StepFault, click_reviewed, key, orca_done, orca_key,  # noqa: E402
                       quietly, review_to, says, spoken, tally, transcript, typed, word)


PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
os.makedirs(ARTIFACTS, exist_ok=True)

MAIN = "Зелвара"
QUESTION = "Питання"
FUSION = "Визначення питомої теплоти плавлення"
HEAT_QUANTITY = "Визначення кількості теплоти"
MASS_WINDOW = "Визначення маси"
RESULT = "Питома теплота плавлення, кДж/кг"
HEAT = "Кількість теплоти, кДж"
MASS = "Маса, кг"
LEFT_SELECTION = r"Позначення тексту скасовано"  # Orca's "selection removed"
# A notification, as Orca says it: its role word, then its text (Orca 43 in one
# utterance, Orca 48 in two).
NOTIFIED = r"^сповіщення\s"
# The main window's statement, as the voice takes it: sentence by sentence.
STATEMENT = (r"^Задача\.", r"Тіло \(або рідина\) масою m", r"дорівнює Q\.")

# The menu bar, title by title, each item with the window it opens (None: not a window
# of reference). The definitions begin with their term.
MENUS = [
    ("Файл", [("Запустити", None), ("Вихід", None)]),
    ("Види теплообміну", [("Теплообмін", "Теплообмін"), ("Теплопровідність", "Теплопровідність"),
                          ("Конвекція", "Конвекція"),
                          ("Променевий теплообмін", "Променевий теплообмін")]),
    ("Теплові процеси", [("Кількість теплоти", "Кількість теплоти"), ("Нагрівання", "Нагрівання"),
                         ("Охолодження", "Охолодження"), ("Плавлення", "Плавлення"),
                         ("Тверднення", "Тверднення"), ("Пароутворення", "Пароутворення"),
                         ("Конденсація", "Конденсація"), ("Горіння", "Горіння")]),
    ("Довідка", [('"Магічний трикутник"', "Магічний трикутник"), ("Про програму", "Про програму")]),
]

process = subprocess.Popen([PROGRAM])


def announced(title):
    """Orca's announcement of a window: its title and its kind (frame or dialog), or its
    title alone where Orca's own click brought the window back."""
    return "^" + re.escape(title) + r"( рамка| діалогове вікно|$)"


def active_window():
    app = app_by_pid(process.pid)
    return next((w for w in app if w and w.getState().contains(pyatspi.STATE_ACTIVE)), None) if app else None


def find_all(root, role):
    return pyatspi.findAllDescendants(root, lambda n: n.getRole() == role)


def back_to_main():
    """After a failed step: Esc out of any menu, OK any error box, close every window but
    the main one (Alt+F4), until the main window is the active one."""
    for _ in range(8):
        window = active_window()
        if window and window.name == MAIN:
            return
        if window and window.getRole() == pyatspi.ROLE_ALERT:
            quietly(key("Return"))
        elif window:
            quietly(key("Escape", "alt+F4"))
        else:
            quietly(key("Escape"))
    raise AssertionError(f"cannot get back to the main window: {active_window()}")


def part(name, steps):
    """Runs one part of the tour; a failed step ends the part, and the tour goes on from
    the main window."""
    try:
        steps()
    except StepFault as fault:
        print(f"{name}: {fault}", file=sys.stderr)
        back_to_main()


def menu_title(title):
    return "^" + re.escape(title) + r" меню"


def from_menu(title_index, item_index, title, item):
    """F10, Right to the title, Down into its menu and on to the item: each is heard, the
    titles as menus."""
    says(f"{item}: F10", key("F10"), menu_title("Файл"))
    for step in range(title_index):
        says(f"{item}: Right", key("Right"), menu_title(MENUS[step + 1][0]))
    says(f"{item}: Down into {title}", key("Down"), word(MENUS[title_index][1][0][0]))
    for step in range(item_index):
        says(f"{item}: Down", key("Down"), word(MENUS[title_index][1][step + 1][0]))


def close_to_main(step):
    says(step, key("alt+F4"), announced(MAIN), *STATEMENT, once=announced(MAIN))


def reference_window(title, *content):
    """Return opens the window (its title once, then its whole text); "where am I" and
    say-all give the whole text again; Alt+F4 goes back to the main window."""
    says(f"{title}: opens", key("Return"), announced(title), *content, once=announced(title))
    says(f"{title}: where am I", key("KP_Enter"), *content)
    says(f"{title}: say-all", key("KP_Add"), *content)


def tour_of_the_menu():
    for title_index, (title, items) in enumerate(MENUS):
        for item_index, (item, window) in enumerate(items):
            if not window:
                continue

            def visit():
                from_menu(title_index, item_index, title, item)
                if window == "Магічний трикутник":
                    magic_triangle()
                elif window == "Про програму":
                    reference_window(window, r"^Портрет автора Зелвара\.", r"Version 2\.0",
                                     r"Плавлення і кристалізація", r"Формула Q = m",
                                     r"Навчальна програма", r"Вільне програмне забезпечення\.")
                else:
                    reference_window(window, "^" + re.escape(window) + r"\b")
                close_to_main(f"{window}: Alt+F4")
            part(f"menu item {item}", visit)


def magic_triangle():
    """The triangle reads in the order of its meaning: the lead-in "Отже для m буде така
    формула:" with the formula it introduces, after the sentence before it, both in its
    whole text and in flat review."""
    lead_in = r"Отже для m буде така формула: m = Q / с\(t"
    reference_window("Магічний трикутник", r'^"Магічний трикутник"\.', r"Це метод",
                     r"Наприклад з даної формули для Q треба вивести формулу для m\.",
                     r"Q = m", r"Закриваючи в трикутнику", lead_in)
    lines = [says("triangle: flat review from the top", orca_key("KP_Home"), r".")]
    while not any(re.search(lead_in, u) for u in lines[-1]) and len(lines) < 30:
        lines.append(says("triangle: next line", key("KP_Page_Up"), r"."))
    heard = [" ".join(line) for line in lines]
    before = [i for i, line in enumerate(heard) if "Закриваючи в трикутнику" in line]
    if not re.search(lead_in, heard[-1]) or not before:
        tally["silent"].append("triangle: flat review")
        raise StepFault(f"flat review never reached the lead-in with its formula: {heard}")


def lesson_of_fusion():
    """Продовжити and the choice of L by flat review; 680 and 2, the decimal comma, the
    three faults."""
    review_to("find Продовжити", r"Продовжити")
    click_reviewed("press Продовжити", r"Що вам необхідно знайти", r"Знайти масу m, кнопка-перемикач",
                   once=r"Що вам необхідно знайти", absent=announced(MAIN))
    says("Orca's title command", orca_key("KP_Enter"), word(QUESTION))
    says("question: where am I", key("KP_Enter"), r"Що вам необхідно знайти\?",
         r"Знайти кількість теплоти Q, кнопка-перемикач", r"Знайти масу m, кнопка-перемикач",
         r"Знайти питому теплоту плавлення L, кнопка-перемикач")
    said = says("question: flat review, this line", key("KP_Up"), r".")
    if not any("Що вам необхідно знайти" in u or "Знайти" in u for u in said):
        tally["misleading"].append("question: flat review, this line")
        raise StepFault(f"flat review is not in the question window: {said}")

    review_to("find the L choice", r"плавлення L")
    # As the question window goes, the window manager moves the activation to the main
    # window for a moment, and the program takes it back: Orca hears the calculator once.
    click_reviewed("choose L", announced(FUSION), re.escape(RESULT), once=announced(FUSION),
                   absent=announced(MAIN))
    app = app_by_pid(process.pid)
    fusion = wait_for("the calculator", lambda: next((w for w in app if w and w.name == FUSION), None))
    result = find(fusion, pyatspi.ROLE_TEXT, RESULT)
    heat = find(fusion, pyatspi.ROLE_TEXT, HEAT)
    mass = find(fusion, pyatspi.ROLE_TEXT, MASS)

    def compute(step, heat_text, mass_text, *patterns, once=None):
        """Tab to the heat entry (from the result box), type, Tab to the mass entry,
        type, then Обчислити by flat review: Orca says what follows, the focus staying
        in the mass entry, and no window around it."""
        says(f"{step}: Tab to the heat", key("Tab"), re.escape(HEAT), absent=LEFT_SELECTION)
        quietly(typed(heat_text))
        wait_for("the heat typed", lambda: text_of(heat) == heat_text)
        says(f"{step}: Tab to the mass", key("Tab"), re.escape(MASS), absent=LEFT_SELECTION)
        quietly(typed(mass_text))
        wait_for("the mass typed", lambda: text_of(mass) == mass_text)
        review_to(f"{step}: find Обчислити", r"Обчислити")
        click_reviewed(f"{step}: press Обчислити", *patterns, absent=re.escape(FUSION), once=once)

    def back_to_result(step, value, substance):
        """Tab from the mass entry to the result box: its name, its whole number and the
        substance found, in the ordinary reading of the box."""
        says(step, key("Tab"), re.escape(RESULT), word(value),
             r"Можливо ця речовина\s+" + re.escape(substance), absent=LEFT_SELECTION)

    # The result is heard as it appears, once, the substance with it.
    compute("680 and 2", "680", "2", NOTIFIED + r"L = 340\.00 кДж/кг\.", r"Можливо ця речовина Лід",
            once=r"340\.00")
    wait_for("the result", lambda: text_of(result) == "   340.00")
    # Say-all in an entry reads the window whole: heading, formula, prompt, the entries
    # with their values, the result with the substance.
    says("say-all in the mass entry", key("KP_Add"), r"^Питома теплота плавлення речовини",
         r"L = Q / m", r"Введіть дані", r"Q = 680 кДж", r"m = 2 кг", r"L = 340\.00 кДж/кг",
         r"Можливо ця речовина Лід")
    back_to_result("Tab to the result", "340.00", "Лід")

    # The decimal comma: 5,9 and 0,1 give 59 (read up to the comma, they would fault).
    compute("5,9 and 0,1", "5,9", "0,1", r"L = 59\.00 кДж/кг", r"Можливо ця речовина Олово",
            once=r"59\.00")
    wait_for("the result", lambda: text_of(result) == "    59.00")
    back_to_result("Tab to the result", "59.00", "Олово")

    # Each fault's message is spoken once as the error box opens, and on "where am I";
    # after OK the pupil hears the calculator and its entry, never the main window.
    for heat_text, mass_text, message in (("680", "0", "Floating point division by zero."),
                                          ("0", "0", "Invalid floating point operation."),
                                          ("1e400", "2", "Floating point overflow.")):
        fault = f"fault {heat_text}/{mass_text}"
        compute(fault, heat_text, mass_text, "^" + re.escape(message) + "$", once=re.escape(message))
        box = wait_for("the error box", lambda: next(
            (w for w in app if w and w.getRole() == pyatspi.ROLE_ALERT), None))
        ok = wait_for("the OK button", lambda: find(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("OK focused", lambda: ok.getState().contains(pyatspi.STATE_FOCUSED))
        says(f"{fault}: where am I", key("KP_Enter"), re.escape(message))
        says(f"{fault}: OK", key("Return"), announced(FUSION), re.escape(MASS),
             absent=announced(MAIN), once=announced(FUSION))
        if text_of(result) != "    59.00":
            tally["misleading"].append(f"{fault}: the result box")
            raise StepFault(f"the fault changed the result box to {text_of(result)!r}")
        says(f"{fault}: back to the result", key("shift+Tab", "shift+Tab"), re.escape(RESULT),
             absent=LEFT_SELECTION)

    # Спочатку, by flat review: the calculator goes, the main window is heard.
    review_to("find Спочатку", r"Спочатку")
    click_reviewed("press Спочатку", announced(MAIN), *STATEMENT, once=announced(MAIN))


def question_again(choice_key, window, first_focus):
    """Запустити from the menu: the question window with its marked choice; the arrow key
    chooses, and the calculator is announced once, the main window not at all."""
    from_menu(0, 0, "Файл", "Запустити")
    says("the question window again", key("Return"), announced(QUESTION), r"кнопка-перемикач",
         once=announced(QUESTION))
    # A choice made by a click leaves the window itself with the focus: Tab goes to the
    # marked choice, the only one in the tab order.
    question = active_window()
    if question and not any(r.getState().contains(pyatspi.STATE_FOCUSED)
                            for r in find_all(question, pyatspi.ROLE_RADIO_BUTTON)):
        says("Tab to the marked choice", key("Tab"), r"кнопка-перемикач")
    # The calculator is heard once, as after the click on L.
    says(f"{choice_key} chooses", key(choice_key), announced(window), re.escape(first_focus),
         once=announced(window), absent=announced(MAIN))


def choose_substance(typed_letters, value):
    """Tab on to the substance list (past the heat of fusion) and type its first letters:
    the substance is chosen (the heat of fusion box shows it)."""
    says("Tab to the heat of fusion", key("Tab"), re.escape(RESULT), absent=LEFT_SELECTION)
    says("Tab to the substance list", key("Tab"), r"Назва речовини", absent=LEFT_SELECTION)
    quietly(typed(typed_letters))
    app = app_by_pid(process.pid)
    wait_for("the substance chosen", lambda: any(
        text_of(t) == value for w in app if w and w.getState().contains(pyatspi.STATE_ACTIVE)
        for t in [find(w, pyatspi.ROLE_TEXT, RESULT)] if t))


def lesson_of_heat_quantity():
    question_again("Up", HEAT_QUANTITY, MASS)
    quietly(typed("2"))
    says("Q: Tab to the result", key("Tab"), re.escape(HEAT) + " лише для читання",
         absent=LEFT_SELECTION)
    choose_substance("л", "340")
    review_to("Q: find Обчислити", r"Обчислити")
    click_reviewed("Q: press Обчислити", NOTIFIED + r"Q = 680\.000000 кДж", once=r"680\.000000",
                   absent=re.escape(HEAT_QUANTITY))
    # (Orca's caret follows what it reads: the list's completed name loses its selection,
    # and Orca says so.)
    says("Q: say-all", key("KP_Add"), r"^Кількість теплоти визначається за формулою",
         r"Q = m·L|Q = m точка", r"Введіть дані", r"Назва речовини", r"Лід", r"m = 2 кг",
         r"L = 340 кДж/кг", r"Q = 680\.000000 кДж")
    close_to_main("Q: Alt+F4")


def lesson_of_mass():
    question_again("Up", MASS_WINDOW, "Маса, кг лише для читання")
    says("m: Tab to the heat", key("Tab"), re.escape(HEAT), absent=LEFT_SELECTION)
    quietly(typed("1950"))
    choose_substance("з", "270")
    review_to("m: find Обчислити", r"Обчислити")
    click_reviewed("m: press Обчислити", NOTIFIED + r"m = 7\.222222 кг", once=r"7\.222222",
                   absent=re.escape(MASS_WINDOW))
    close_to_main("m: Alt+F4")


def exit_from_menu():
    from_menu(0, 1, "Файл", "Вихід")
    quietly(key("Return"))
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        tally["misleading"].append("Вихід")
        raise StepFault("Вихід left the program running") from None


try:
    wait_for("the program in the accessibility tree", lambda: app_by_pid(process.pid), 15)
    wait_for("the main window announced", lambda: any(MAIN in u for u in spoken()), 15)
    orca_done(0)

    def main_window():
        # Nothing to focus: the whole statement on "where am I" and say-all.
        says("main: where am I", key("KP_Enter"), *STATEMENT)
        says("main: say-all", key("KP_Add"), *STATEMENT)
        # Leaving the menu bar, the pupil is back in the window, and hears it whole.
        says("main: F10", key("F10"), menu_title("Файл"))
        says("main: Esc", key("Escape"), *STATEMENT, absent=menu_title("Файл"))
        says("main: where am I after the menu", key("KP_Enter"), *STATEMENT)

    part("main window", main_window)
    part("the lesson of L", lesson_of_fusion)
    part("the lesson of Q", lesson_of_heat_quantity)
    part("the lesson of m", lesson_of_mass)
    tour_of_the_menu()
    part("Вихід", exit_from_menu)

    print("\n".join(transcript))
    silent, misleading = tally["silent"], tally["misleading"]
    print(f"orca tour: {tally['steps']} steps, {len(silent)} silent, {len(misleading)} misleading"
          f" ({len(tally['cut'])} window announcements cut short by Orca itself at their key)")
    for name, steps in (("silent", silent), ("misleading", misleading)):
        for step in steps:
            print(f"  {name}: {step}")
    if silent or misleading:
        sys.exit(1)
    print("orca-speech: passed")
finally:
    if process.poll() is None:
        process.terminate()
        process.wait(5)
    shutil.copy(CAPTURE, os.path.join(ARTIFACTS, "orca-spoken.txt"))
    with open(os.path.join(ARTIFACTS, "orca-transcript.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(transcript) + "\n")
