# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind pupil does the lesson with the Orca screen reader, by keys alone: the picture
buttons (Продовжити, Обчислити) and the choice of L are found with Orca's flat review and
pressed with its click key, the entries are reached by Tab. Every step must be heard:
each window as it opens (also the question window, which has no control to focus, and
whose activation comes from Orca's own key), Orca's title command and flat review in
the new window, the result with the substance found, the decimal comma, each fault's
message in the error box, and after OK only the window the pupil returns to. Run inside
orca-session.sh, which captures Orca's speech and keeps its debug log line by line.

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
from orca_keys import (CAPTURE, click_reviewed, key, orca_done, orca_key, quietly,  # noqa: E402
                       review_to, says, spoken, transcript, typed, word)


PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
os.makedirs(ARTIFACTS, exist_ok=True)

MAIN = "Зелвара"
QUESTION = "Питання"
FUSION = "Визначення питомої теплоти плавлення"
RESULT = "Питома теплота плавлення, кДж/кг"
HEAT = "Кількість теплоти, кДж"
MASS = "Маса, кг"
LEFT_SELECTION = r"Позначення тексту скасовано"  # Orca's "selection removed"

process = subprocess.Popen([PROGRAM])
try:
    app = wait_for("the program in the accessibility tree", lambda: app_by_pid(process.pid), 15)
    wait_for("the main window announced", lambda: any(MAIN in u for u in spoken()), 15)
    orca_done(0)

    # A window with nothing to focus gives its whole text on "where am I" and say-all.
    # (The voice takes a long text sentence by sentence.)
    STATEMENT = (r"^Задача\.", r"Тіло \(або рідина\) масою m", r"дорівнює Q\.")
    says("where am I in the main window", key("KP_Enter"), *STATEMENT)
    says("say-all in the main window", key("KP_Add"), *STATEMENT)

    # Продовжити, found and pressed with flat review: the question window has no control
    # to focus, and its activation comes from Orca's own key; it must be heard all the same.
    review_to("find Продовжити", r"Продовжити")
    click_reviewed("press Продовжити", r"Що вам необхідно знайти")
    question = wait_for("the question window", lambda: next(
        (w for w in app if w and w.name == QUESTION
         and w.getState().contains(pyatspi.STATE_ACTIVE)), None))
    says("Orca's title command", orca_key("KP_Enter"), word(QUESTION))
    says("where am I in the question window", key("KP_Enter"), r"Що вам необхідно знайти\?",
         r"Знайти масу m, кнопка-перемикач")
    said = says("flat review: current line", key("KP_Up"), r".")
    if not any("Що вам необхідно знайти" in u or "Знайти" in u for u in said):
        raise AssertionError(f"flat review is not in the question window: {said}")

    # The choice of L, also with flat review: the calculator opens on its result box.
    review_to("find the L choice", r"плавлення L")
    click_reviewed("choose L", word(FUSION), re.escape(RESULT))
    fusion = wait_for("the calculator", lambda: next(
        (w for w in app if w and w.name == FUSION), None))
    result = find(fusion, pyatspi.ROLE_TEXT, RESULT)
    heat = find(fusion, pyatspi.ROLE_TEXT, HEAT)
    mass = find(fusion, pyatspi.ROLE_TEXT, MASS)

    def compute(step, heat_text, mass_text, *patterns, absent=None, once=None):
        """Tab to the heat entry (from the result box), type, Tab to the mass entry,
        type, then Обчислити by flat review: Orca says what follows, the focus staying
        in the mass entry."""
        says(f"{step}: Tab to the heat", key("Tab"), re.escape(HEAT), absent=LEFT_SELECTION)
        quietly(typed(heat_text))
        wait_for("the heat typed", lambda: text_of(heat) == heat_text)
        says(f"{step}: Tab to the mass", key("Tab"), re.escape(MASS), absent=LEFT_SELECTION)
        quietly(typed(mass_text))
        wait_for("the mass typed", lambda: text_of(mass) == mass_text)
        review_to(f"{step}: find Обчислити", r"Обчислити")
        return click_reviewed(f"{step}: press Обчислити", *patterns, absent=absent, once=once)

    def back_to_result(step, value, substance):
        """Tab from the mass entry to the result box: its name, its whole number and the
        substance found, in the ordinary reading of the box."""
        says(step, key("Tab"), re.escape(RESULT), word(value),
             r"Можливо ця речовина\s+" + re.escape(substance))

    # The result is heard as it appears, once, the substance with it; the window is not
    # read out again around it.
    compute("680 and 2", "680", "2", r"^сповіщення L = 340\.00 кДж/кг\.", r"Можливо ця речовина Лід",
            absent=re.escape(FUSION), once=r"340\.00")
    wait_for("the result", lambda: text_of(result) == "   340.00")
    # Say-all in an entry reads the window whole: heading, formula, prompt, the entries
    # with their values, the result with the substance.
    says("say-all in the mass entry", key("KP_Add"), r"^Питома теплота плавлення речовини",
         r"L = Q / m", r"Введіть дані", r"Q = 680 кДж", r"m = 2 кг", r"L = 340\.00 кДж/кг",
         r"Можливо ця речовина Лід")
    back_to_result("Tab to the result", "340.00", "Лід")

    # The decimal comma: 5,9 and 0,1 give 59 (read up to the comma, they would fault).
    compute("5,9 and 0,1", "5,9", "0,1", r"L = 59\.00 кДж/кг", r"Можливо ця речовина Олово",
            absent=re.escape(FUSION), once=r"59\.00")
    wait_for("the result", lambda: text_of(result) == "    59.00")
    back_to_result("Tab to the result", "59.00", "Олово")

    # Each fault's message is spoken as the error box opens; after OK the pupil hears
    # the calculator and its entry, and never the main window on the way.
    for heat_text, mass_text, message in (("680", "0", "Floating point division by zero."),
                                          ("0", "0", "Invalid floating point operation."),
                                          ("1e400", "2", "Floating point overflow.")):
        compute(f"fault {heat_text}/{mass_text}", heat_text, mass_text, "^" + re.escape(message) + "$",
                once=re.escape(message))
        box = wait_for("the error box", lambda: next(
            (w for w in app if w and w.getRole() == pyatspi.ROLE_ALERT), None))
        ok = wait_for("the OK button", lambda: find(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("OK focused", lambda: ok.getState().contains(pyatspi.STATE_FOCUSED))
        says(f"fault {heat_text}/{mass_text}: where am I", key("KP_Enter"), re.escape(message))
        says(f"fault {heat_text}/{mass_text}: OK", key("Return"), word(FUSION), re.escape(MASS),
             absent=re.escape(MAIN))
        if text_of(result) != "    59.00":
            raise AssertionError(f"the fault changed the result box to {text_of(result)!r}")
        says(f"fault {heat_text}/{mass_text}: back to the result", key("shift+Tab", "shift+Tab"),
             re.escape(RESULT), absent=LEFT_SELECTION)

    # The question window again, from the menu: its marked choice has the focus; Up
    # chooses Q, and the calculator is announced once, the main window not at all.
    says("leave the calculator", key("alt+F4"), word(MAIN))
    says("menu Файл", key("F10"), word("Файл"))
    says("Запустити", key("Down"), word("Запустити"))
    says("the question window again", key("Return"), word(QUESTION), r"Знайти питому теплоту")
    says("Up chooses Q", key("Up"), word("Визначення кількості теплоти"), re.escape(MASS),
         once=r"Визначення кількості теплоти", absent=re.escape(MAIN))

    print("\n".join(transcript))
    print("orca-speech: passed")
finally:
    if process.poll() is None:
        process.terminate()
        process.wait(5)
    shutil.copy(CAPTURE, os.path.join(ARTIFACTS, "orca-spoken.txt"))
    with open(os.path.join(ARTIFACTS, "orca-transcript.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(transcript) + "\n")
