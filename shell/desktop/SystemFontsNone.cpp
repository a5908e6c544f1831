// SPDX-License-Identifier: GPL-3.0-or-later
// Without fontconfig (Windows, a browser) the system's faces cannot be told apart by
// version: the built-in face is always registered, and the program's own copy is drawn.
#include "shell/desktop/SystemFonts.h"

bool SystemHasFace(const char *, const char *, int) { return false; }
