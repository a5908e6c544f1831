// SPDX-License-Identifier: GPL-3.0-or-later
// In a browser page the runtime is ended by hand, from a call of its own once the
// handler that closed the main window is over: the page's loader then reports the end.
// The toolkit's own quit is not asked for. Its event loop was handed over to the
// browser's at start-up by a JavaScript exception, and the program catches exceptions,
// so each call on the way gave its stack back: the frame that Qt's record of that loop
// points into is long reused, and quitting the loop calls through it (Qt 6.8: "null
// function").
#include <emscripten.h>

#include "shell/desktop/ProgramEnd.h"

void EndProgram() {
    emscripten_async_call([](void *) { emscripten_force_exit(0); }, nullptr, 0);
}
