// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/TRadioButton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "shell/look/ClassicLook.h"

TRadioButton::TRadioButton(QWidget *parent, const char *name, QRect box,
                           const QString &accessibleName)
    : QRadioButton(parent) {
    setObjectName(QLatin1String(name));
    setAccessibleName(accessibleName);
    setGeometry(box);
    UseStandardColours(this);
    setFocusPolicy(Qt::NoFocus);  // unmarked buttons stay out of the tab order
    // Clicks, arrow keys and setChecked calls all end in toggled, which Qt emits only on a real
    // change of state, so markedChanged runs once per change.
    connect(this, &QAbstractButton::toggled, this, &TRadioButton::markedChanged);
}

void TRadioButton::MakeGroup(const QVector<TRadioButton *> &order) {
    // Each button keeps the whole order, itself included, so keyPressEvent can find its own place.
    // Unmarking the others comes from QRadioButton's auto-exclusivity, which works among buttons
    // of the same parent.
    for (TRadioButton *button : order) button->group_ = order;
}

void TRadioButton::markedChanged(bool marked) {
    setFocusPolicy(marked ? Qt::StrongFocus : Qt::NoFocus);
    if (!marked) return;
    setFocus(Qt::OtherFocusReason);
    emit chosen();
}

void TRadioButton::keyPressEvent(QKeyEvent *event) {
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            step = 1;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // Accepted without effect, so these keys do not travel on to the parent widget.
            event->accept();
            return;
        default:
            QRadioButton::keyPressEvent(event);
            return;
    }
    event->accept();
    const int at = int(group_.indexOf(this));
    if (at < 0 || group_.size() < 2) return;
    const int n = int(group_.size());
    // Adding n keeps the sum from going negative: with three buttons, Left from index 0 gives (0 -
    // 1 + 3) % 3 = 2, and Right from 2 gives 6 % 3 = 0.
    TRadioButton *next = group_[(at + step + n) % n];
    next->setChecked(true);  // marks it, which chooses it
}

bool TRadioButton::hitButton(const QPoint &pos) const { return rect().contains(pos); }

void TRadioButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect();
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        // Copies only the base part, which carries the rectangle, state and palette.
        focus.QStyleOption::operator=(option);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
