// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells screen readers a text once, without moving the keyboard focus: a result that
// appears in a box the pupil is not in. An unpainted, empty-sized child of a window that
// readers know as a notification named by the text; it shows for a while, and a reader
// speaks a notification as it shows. To everyone else it is nothing.
#include <QTimer>
#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
    // What was last announced.
    QString text() const { return text_; }

  private:
    QString text_;
    QTimer hideLater_;
};
