// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QMenuBar>

#include "shell/reader/BusPaths.h"
#include "shell/reader/MenuTitleRole.h"

namespace {
// Answers two bus calls, GetRole with a number and GetRoleName with a word, for menu-bar titles
// alone. The cheap comparisons of interface and member come first, so the path is looked up only
// for these calls; any other message gets false and no reply.
constexpr uint kMenu = 33;  // AT-SPI's ROLE_MENU

// A title of a menu bar with a menu of its own.
bool IsMenuTitle(QAccessibleInterface *node) {
    // A null node, or one whose object is not an action, ends as a null title.
    auto *title = node ? qobject_cast<QAction *>(node->object()) : nullptr;
    if (!title || !title->menu()) return false;
    // An action can sit in several widgets, so one menu bar among them is enough.
    for (QObject *owner : title->associatedObjects())
        if (qobject_cast<QMenuBar *>(owner)) return true;
    return false;
}
}  // namespace

bool AnsweredMenuTitleRole(const QDBusMessage &message, const QDBusConnection &connection) {
    if (message.interface() != QLatin1String("org.a11y.atspi.Accessible")) return false;
    const QString member = message.member();
    if (member != QLatin1String("GetRole") && member != QLatin1String("GetRoleName")) return false;
    if (!IsMenuTitle(NodeAtPath(message.path()))) return false;
    connection.send(member == QLatin1String("GetRole")
                        ? message.createReply(kMenu)
                        : message.createReply(QStringLiteral("menu")));
    return true;
}
