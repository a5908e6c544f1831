// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/Announcer.h"

#include <QTimer>

Announcer::Announcer(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Hidden again on the next turn of the event loop: a reader has been told of the
// showing by then and asks for the name later; flat review never meets it.
void Announcer::announce(const QString &text) {
    text_ = text;
    hide();
    show();
    QTimer::singleShot(0, this, [this] { hide(); });
}
