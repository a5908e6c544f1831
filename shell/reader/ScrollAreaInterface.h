// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen-reader interface of a scroll area. Its children (the viewport, the
// scroll bars' containers while they show, the corner) change as the area is resized,
// so a reader may ask for a child that was there a moment ago: every request is
// answered from the children as they are now, and one out of range gets none.
#include <QAccessibleWidget>
#include <QList>

class ScrollAreaInterface : public QAccessibleWidget {
  public:
    explicit ScrollAreaInterface(QWidget *widget);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

  private:
    QList<QWidget *> children() const;
};
