// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/ScrollAreaInterface.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

// Child requests are answered from a list built afresh each time, so count, lookup and index share
// one order: viewport, horizontal bar, vertical bar, corner. An index holds only until a bar or
// the corner shows or hides.
ScrollAreaInterface::ScrollAreaInterface(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Client) {}

QList<QWidget *> ScrollAreaInterface::children() const {
    auto *area = static_cast<QAbstractScrollArea *>(widget());
    QList<QWidget *> list{area->viewport()};
    // The vertical bar's container has index 1 when it shows alone, 2 beside the horizontal one.
    for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
        if (bar->isVisible()) list.append(bar->parentWidget());
    if (area->cornerWidget() && area->cornerWidget()->isVisible())
        list.append(area->cornerWidget());
    return list;
}

int ScrollAreaInterface::childCount() const { return int(children().size()); }

QAccessibleInterface *ScrollAreaInterface::child(int index) const {
    const QList<QWidget *> list = children();
    if (index < 0 || index >= list.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(list.at(index));
}

int ScrollAreaInterface::indexOfChild(const QAccessibleInterface *child) const {
    if (!child) return -1;
    // An object that is no widget casts to null, which is not in the list, and gives -1.
    return int(children().indexOf(qobject_cast<QWidget *>(child->object())));
}
