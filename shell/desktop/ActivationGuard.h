// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// After a window of the program goes away, the window the pupil works in next must end
// up active, whatever the window manager does of its own: some activate a window of
// their choosing (the main window) once they notice a window has gone, and on a slow
// machine they may notice only after the pupil's window has become active.
class QWidget;

// Keeps `window` active until the window manager has dealt with every window the
// program showed or hid and has left `window` active: each activation of another of the
// program's windows until then is answered by activating `window` again. The guard ends
// early when the pupil presses a key or a mouse button, when the program shows another
// window (the pupil's next step), or when `window` goes away. One guard at a time: a new
// one replaces the last.
void KeepActiveUntilSettled(QWidget *window);

// Whether a guard is still at work: the window manager's activations of the program's
// windows are then its passing choices, which the guard answers.
bool KeepingActive();
