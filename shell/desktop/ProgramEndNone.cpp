// SPDX-License-Identifier: GPL-3.0-or-later
// The event loop returns to main(), which ends the program.
#include <QApplication>

#include "shell/desktop/ProgramEnd.h"

void EndProgram() { QApplication::quit(); }
