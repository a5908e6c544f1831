// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/ContainerInterface.h"

#include <QFocusFrame>
#include <QMenu>

#include "shell/controls/Announcer.h"
#include "shell/controls/ReaderMarks.h"
#include "shell/controls/WindowReading.h"
#include "shell/reader/ReadingRows.h"

ContainerInterface::ContainerInterface(QWidget *widget, QAccessible::Role role)
    : ChildListInterface(widget, role) {}

QList<QWidget *> InReadingOrder(QList<QWidget *> widgets) {
    QList<QWidget *> ordered;
    for (const QList<QWidget *> &row : ReadingRows(widgets, ReaderGeometry)) ordered += row;
    return ordered;
}

QList<QWidget *> ContainerInterface::readerChildren() const {
    QList<QWidget *> children;
    for (QObject *object : widget()->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // Other windows, menus and the focus frame are not part of this window's
        // content, as for every other widget; an announcer stands outside every window,
        // and the window's reading holds its content a second time.
        if (!child || child->isWindow() || qobject_cast<QMenu *>(child) ||
            qobject_cast<QFocusFrame *>(child) || qobject_cast<Announcer *>(child) ||
            qobject_cast<WindowReading *>(child) || IsHiddenFromReader(child))
            continue;
        children.append(child);
    }
    return InReadingOrder(children);
}
