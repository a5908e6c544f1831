// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/AnnouncerInterface.h"

#include <QApplication>

#include "shell/controls/Announcer.h"

// Takes the name from the announcer's text at each request, and leaves other texts to the
// toolkit's widget interface.
AnnouncerInterface::AnnouncerInterface(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Notification) {}

QString AnnouncerInterface::text(QAccessible::Text t) const {
    // The cast is unchecked: the factory in Accessibility.cpp picks this interface by the class
    // name Announcer.
    if (t == QAccessible::Name) return static_cast<const Announcer *>(widget())->text();
    return QAccessibleWidget::text(t);
}

QAccessibleInterface *AnnouncerInterface::parent() const {
    return QAccessible::queryAccessibleInterface(qApp);
}
