// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a modal box goes, or a window is put away while the program brings another
// forward, the window manager may activate a window of its own choosing for a moment
// (even after the pupil's window is active) before the program puts the pupil's window
// back. Screen readers are told as little as can be of that passing window: after a
// box, until `window` is active again (at most a second); after a window was put away,
// while the program is still answering the window manager's choices, readers hear the
// pupil's window become active once, its focus once, and nothing of the passing window. The program
// itself still hears of every activation, so that it can take the activation back. The
// pupil's next key or click ends the quiet.
#include <QPointer>

class QAccessibleEvent;
class QWidget;

void KeepPassingWindowsFromReaders(QPointer<QWidget> window);

// Whether the event is the focus of a window passing by, to be kept from readers (a
// step of the reader events' chain, ReaderEvents.h).
bool PassingWhileReturning(QAccessibleEvent *event);
