// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the toolkit's bridge puts the accessible tree on the accessibility bus: one
// object path per node, under one prefix, numbered by the node's unique id.
#include <QAccessible>
#include <QString>

inline constexpr char kReaderTree[] = "/org/a11y/atspi/accessible";

// The node at an object path of the tree, or none (also for the application itself).
inline QAccessibleInterface *NodeAtPath(const QString &path) {
    const QString prefix = QLatin1String(kReaderTree) + u'/';
    if (!path.startsWith(prefix)) return nullptr;
    bool number = false;
    const uint id = path.mid(prefix.size()).toUInt(&number);
    return number ? QAccessible::accessibleInterface(id) : nullptr;
}

inline QString PathOfNode(QAccessibleInterface *node) {
    return QLatin1String(kReaderTree) + u'/' + QString::number(QAccessible::uniqueId(node));
}
