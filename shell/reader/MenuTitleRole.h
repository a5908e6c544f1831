// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A title of the menu bar ("Файл", "Довідка") opens a menu, and a reader should say so
// ("Файл меню"); the toolkit tells readers it is a menu item, and none of its roles
// stands for a menu on the accessibility bus. The answer to a reader's request for a
// title's role, given on the bus in front of the toolkit's.
class QDBusConnection;
class QDBusMessage;

// True when the message asked for the role of a menu-bar title and has been answered.
bool AnsweredMenuTitleRole(const QDBusMessage &message, const QDBusConnection &connection);
