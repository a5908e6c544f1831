// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A radio button without text, one of a group of choices. Only the marked button of
// the group takes part in the tab order; the arrow keys move to the next or previous
// button of the group in its order, wrapping round, and mark it. `chosen` is emitted
// only when a button goes from unmarked to marked. Having no caption, a button is all
// indicator: the round mark fills its box, and a click anywhere in the box marks it.
#include <QRadioButton>
#include <QRect>
#include <QVector>

class TRadioButton : public QRadioButton {
    Q_OBJECT
  public:
    TRadioButton(QWidget *parent, const char *name, QRect box, const QString &accessibleName);

    // Joins the buttons into one group in the given (tab) order.
    static void MakeGroup(const QVector<TRadioButton *> &order);

  signals:
    void chosen();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;

  private:
    void markedChanged(bool marked);
    QVector<TRadioButton *> group_;
};
