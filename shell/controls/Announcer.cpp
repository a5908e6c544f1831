// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/Announcer.h"

#include <QAccessible>

Announcer::Announcer(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
    hideLater_.setSingleShot(true);
    hideLater_.setInterval(2000);
    connect(&hideLater_, &QTimer::timeout, this, &QWidget::hide);
}

// Hidden again two seconds later, or at the next announcement: a reader that finds the
// showing and the hiding both still waiting in its queue takes the two for nothing (Orca
// 48 does; the next turn of the event loop was too soon for it). Flat review never meets
// it: readers find it beside the windows, not in one.
void Announcer::announce(const QString &text) {
    text_ = text;
    // A reader keeps a name it has read: it hears of the new one before the showing.
    if (QAccessible::isActive()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    hide();
    show();
    hideLater_.start();
}
