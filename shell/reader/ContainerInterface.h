// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen-reader interface of the program's windows, panels and client areas: the
// children a reader meets, in the order the eye reads them, and every request for a
// child answered within bounds.
#include <QAccessibleWidget>
#include <QList>

class ContainerInterface : public QAccessibleWidget {
  public:
    ContainerInterface(QWidget *widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

  private:
    QList<QWidget *> readerChildren() const;
};

// Widgets in reading order: rows from top to bottom, each row from left to right. A
// widget joins a row when its top lies above the middle of the row's first widget.
QList<QWidget *> InReadingOrder(QList<QWidget *> widgets);
