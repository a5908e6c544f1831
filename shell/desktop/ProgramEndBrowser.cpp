// SPDX-License-Identifier: GPL-3.0-or-later
// In a browser page the runtime is ended by hand, from a call of its own once the
// handler that closed the main window is over: the page's loader then reports the end.
#include <emscripten.h>

#include <QApplication>

#include "shell/desktop/ProgramEnd.h"

void EndProgram() {
    QApplication::quit();
    emscripten_async_call([](void *) { emscripten_force_exit(0); }, nullptr, 0);
}
