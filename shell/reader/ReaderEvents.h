// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every event the toolkit tells screen readers of goes through one chain, put in front
// of the toolkit's own handler (its bridge to the accessibility bus) once, at start-up.
// In order:
//   1. the events of a window never shown are kept back (UnseenWindows.h);
//   2. while a modal box or a window goes, the focus and activation of windows passing
//      by are kept back (QuietReturn.h, which also keeps them from the bridge's own
//      watch on activations), and so is the selection an entry drops as the pupil
//      leaves it (LeftSelection.h), and a focus on a window that holds the focus
//      itself goes to readers as the focus on its reading (WindowReadingInterface.h);
//   3. the listeners hear the event (tests: what readers are told);
//   4. the toolkit's handler tells readers;
//   5. a show or hide is followed by the state the bridge leaves out (VisibleState.h).
#include <functional>

class QAccessibleEvent;

void InstallReaderEvents();

// `listener` hears every event that goes on to readers, from now on.
void ListenToReaderEvents(std::function<void(QAccessibleEvent *event)> listener);
