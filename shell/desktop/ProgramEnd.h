// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends the event loop, and with it the program. Where the loop never returns to main()
// (a browser page, whose loop is the browser's own), the program's runtime is ended
// here too, so that the page can say the program has ended instead of showing its last
// picture.
void EndProgram();
