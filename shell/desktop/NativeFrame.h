// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program asks the window manager for, beyond what Qt's window flags can say:
// X11 hints for the window managers that read them, window styles on Windows; nothing
// elsewhere.
class QWidget;

// A fixed-size window with a caption and a close box only: no minimise or maximise
// box, no window-menu icon, no resizing. On Windows a tool window gets the small tool
// caption and no task-bar entry; a plain window (the main one) gets the same small
// caption and stays on the task bar. Call before the window is first shown.
void AskForCaptionAndCloseOnly(QWidget *window);
