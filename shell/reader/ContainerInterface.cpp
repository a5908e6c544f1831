// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/ContainerInterface.h"

#include <QFocusFrame>
#include <QMenu>
#include <algorithm>

#include "shell/controls/Announcer.h"
#include "shell/controls/ReaderMarks.h"

ContainerInterface::ContainerInterface(QWidget *widget, QAccessible::Role role)
    : ChildListInterface(widget, role) {}

QList<QWidget *> InReadingOrder(QList<QWidget *> widgets) {
    std::stable_sort(widgets.begin(), widgets.end(), [](QWidget *a, QWidget *b) {
        const QRect ra = ReaderGeometry(a), rb = ReaderGeometry(b);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    QList<QWidget *> ordered;
    for (qsizetype rowStart = 0; rowStart < widgets.size();) {
        const QRect first = ReaderGeometry(widgets[rowStart]);
        const int middle = first.top() + first.height() / 2;
        qsizetype rowEnd = rowStart + 1;
        while (rowEnd < widgets.size() && ReaderGeometry(widgets[rowEnd]).top() < middle) ++rowEnd;
        QList<QWidget *> row = widgets.mid(rowStart, rowEnd - rowStart);
        std::stable_sort(row.begin(), row.end(), [](QWidget *a, QWidget *b) {
            return ReaderGeometry(a).left() < ReaderGeometry(b).left();
        });
        ordered += row;
        rowStart = rowEnd;
    }
    return ordered;
}

QList<QWidget *> ContainerInterface::readerChildren() const {
    QList<QWidget *> children;
    for (QObject *object : widget()->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // Other windows, menus and the focus frame are not part of this window's
        // content, as for every other widget; an announcer stands outside every window.
        if (!child || child->isWindow() || qobject_cast<QMenu *>(child) ||
            qobject_cast<QFocusFrame *>(child) || qobject_cast<Announcer *>(child) ||
            IsHiddenFromReader(child))
            continue;
        children.append(child);
    }
    return InReadingOrder(children);
}
