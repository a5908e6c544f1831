// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the screen-reader interfaces that say themselves which children a reader
// meets: every request for a child is answered from the list as it is now, and one out
// of range gets none.
#include <QAccessibleWidget>
#include <QList>

class ChildListInterface : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

  protected:
    // The children a reader meets, in the order it meets them.
    virtual QList<QWidget *> readerChildren() const = 0;
};
