// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Alt (pressed and released alone) or F10 in any window of the program opens the main
// window's menu bar for keyboard use, its first title highlighted; when the pupil
// leaves the menu, the window that had the focus has it again.
class QMenuBar;
class QWidget;

void ConnectKeyboardMenu(QWidget *mainWindow, QMenuBar *menuBar);

// Whether the menu bar is being opened for the keyboard: the main window is being
// activated for it and the bar will have the focus in a moment.
bool OpeningKeyboardMenu();
