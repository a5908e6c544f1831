// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen-reader interface of an Announcer: a notification named by what it
// announces. It stands outside the window's tree, straight under the application: a
// reader that speaks a notification with the windows around it would read the whole
// window out before the text.
#include <QAccessibleWidget>

class AnnouncerInterface : public QAccessibleWidget {
  public:
    explicit AnnouncerInterface(QWidget *widget);

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface *parent() const override;
};
