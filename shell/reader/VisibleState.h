// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control the toolkit does not show is neither "showing" nor "visible" to readers;
// when it is shown or hidden, the toolkit's bridge on the accessibility bus tells them
// of "showing" alone. A reader that keeps what it has learnt of a control (Orca does)
// and first met it while it was hidden (a window built, its names set, while the
// reader was already listening) then goes on taking it for invisible once it is on
// screen, and skips it in flat review. This tells readers of "visible" too, with the
// same value, whenever the toolkit tells them of "showing": called after the toolkit's
// handler has had the event (a step of the reader events' chain, ReaderEvents.h).
// Without that bus (VisibleStateNone.cpp) it does nothing.
class QAccessibleEvent;

void FollowWithVisibleState(QAccessibleEvent *event);
