// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An entry the pupil leaves drops its selection as the focus goes; a reader told of
// that before it hears of the new focus says "selection removed" of a box the pupil
// has already left. That news is kept from readers (a step of the reader events' chain,
// ReaderEvents.h).
class QAccessibleEvent;

// Whether the event is a change of selection in an entry that does not have the focus.
bool SelectionLeftBehind(QAccessibleEvent *event);
