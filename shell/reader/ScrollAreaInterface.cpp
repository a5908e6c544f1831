// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/ScrollAreaInterface.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

// Presents a scroll area to readers as a client whose children are gathered afresh on each call,
// so an index may shift as bars come and go.
ScrollAreaInterface::ScrollAreaInterface(QWidget *widget)
    : ChildListInterface(widget, QAccessible::Client) {}

QList<QWidget *> ScrollAreaInterface::readerChildren() const {
    auto *area = static_cast<QAbstractScrollArea *>(widget());
    QList<QWidget *> list{area->viewport()};
    // Each bar sits in a container widget, which is the area's direct child.
    for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
        if (bar->isVisible()) list.append(bar->parentWidget());
    if (area->cornerWidget() && area->cornerWidget()->isVisible())
        list.append(area->cornerWidget());
    return list;
}
