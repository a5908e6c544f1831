// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program asks the window manager for, beyond what Qt's window flags can say.
// Only the X11 window managers read these hints; elsewhere the calls do nothing.
class QWidget;

// A fixed-size window with a caption and a close box only: no minimise or maximise
// box, no window-menu icon, no resizing. Call before the window is first shown.
void AskForCaptionAndCloseOnly(QWidget *window);
