// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/PictureInterface.h"

#include "shell/controls/ReaderMarks.h"

// Reports a widget as a graphic and takes its invisible state from the mark HideFromReader() sets,
// asked afresh at each call.
PictureInterface::PictureInterface(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Graphic) {}

QAccessible::State PictureInterface::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (IsHiddenFromReader(widget())) state.invisible = true;
    return state;
}
