// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a modal box goes, the window manager may activate a window of its own choosing
// for a moment before the program puts the pupil's window back. Screen readers are told
// nothing of that passing window: from the box's hiding until `window` is active again
// (at most a second), the activation and focus of every other window is kept from them.
#include <QPointer>

class QAccessibleEvent;
class QWidget;

void KeepPassingWindowsFromReaders(QPointer<QWidget> window);

// Whether the event is the focus of a window passing by, to be kept from readers (a
// step of the reader events' chain, ReaderEvents.h).
bool PassingWhileReturning(QAccessibleEvent *event);
