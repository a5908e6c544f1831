// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reader's reading of everything (Orca's say-all) goes from the focused entry's caret
// to its end and then on along the entry's "flows to" relation, which the toolkit does
// not offer. Each entry of a window flows to the window's reading (WindowReading.h), so
// that say-all in an entry reads the window whole. The answer to a reader's request for
// an entry's relations, given on the accessibility bus in front of the toolkit's.
class QDBusConnection;
class QDBusMessage;

// True when the message asked for an entry's relations and has been answered.
bool AnsweredReadingFlow(const QDBusMessage &message, const QDBusConnection &connection);
