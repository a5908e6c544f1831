// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a modal box goes, or a window is put away while the program brings another
// forward, the window manager may activate a window of its own choosing for a moment
// (even after the pupil's window is active) before the program puts the pupil's window
// back. Screen readers are told nothing of that passing window: from the hiding until
// the pupil's next key or click, at most a second, the activation and focus of every
// window but `window` is kept from them.
#include <QPointer>

class QAccessibleEvent;
class QWidget;

void KeepPassingWindowsFromReaders(QPointer<QWidget> window);

// Whether the event is the focus of a window passing by, to be kept from readers (a
// step of the reader events' chain, ReaderEvents.h).
bool PassingWhileReturning(QAccessibleEvent *event);
