// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program builds its windows hidden, in idle time after the main window, setting
// their controls' names, texts and selections as it goes. A reader told of all that
// (about sixty events at start-up) takes it for news of windows nobody sees, and may
// fall behind. Until a window is first shown, nothing about it or its controls (its
// lists' drop-downs included) goes to readers; at its first showing the reader is told
// of every control's showing and learns the window whole.
class QAccessibleEvent;

// Whether the event is about one of the program's windows, or something in it, that
// has never been on screen.
bool FromWindowNeverShown(QAccessibleEvent *event);
