// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/ChildListInterface.h"

#include <QWidget>

// Each query builds the list anew through readerChildren(), so an index holds only while that list
// stays the same.
int ChildListInterface::childCount() const { return int(readerChildren().size()); }

QAccessibleInterface *ChildListInterface::child(int index) const {
    const QList<QWidget *> children = readerChildren();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int ChildListInterface::indexOfChild(const QAccessibleInterface *child) const {
    if (!child) return -1;
    // An object that is no widget casts to null, giving -1 as long as the list holds no null.
    return int(readerChildren().indexOf(qobject_cast<QWidget *>(child->object())));
}
