// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a modal box goes, or a window is put away while the program brings another
// forward, the window manager may activate a window of its own choosing for a moment
// (even after the pupil's window is active) before the program puts the pupil's window
// back. Screen readers are told as little as can be of that passing window: after a
// box, until `window` is active again; after a window was put away, until the pupil's
// next key or click; at most a second. The program itself still hears of every
// activation, so that it can take the activation back.
#include <QPointer>

class QAccessibleEvent;
class QWidget;

void KeepPassingWindowsFromReaders(QPointer<QWidget> window);

// Whether the event is the focus of a window passing by, to be kept from readers (a
// step of the reader events' chain, ReaderEvents.h).
bool PassingWhileReturning(QAccessibleEvent *event);
