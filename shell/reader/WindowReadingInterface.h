// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen-reader interface of a WindowReading: a label under its window whose text is
// everything a reader meets in the window, in reading order: texts, formulas, pictures by
// name, the entries' and lists' values, the choices. Each row ends in a stop, so that a
// voice pauses between rows.
#include <QAccessibleWidget>

#include "shell/reader/ReadOnlyText.h"

class QAccessibleEvent;

// A focus on a window that holds the keyboard focus itself (the menu bar tells it as the
// pupil leaves the menu) goes to readers as the focus on the window's reading (a step of
// the reader events' chain, ReaderEvents.h): true when the event was told so instead.
bool FocusToWindowReading(QAccessibleEvent *event);

class WindowReadingInterface : public QAccessibleWidget, public ReadOnlyTextInterface {
  public:
    explicit WindowReadingInterface(QWidget *widget);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;

    // QAccessibleTextInterface: its characters have no places of their own.
    QString text(int startOffset, int endOffset) const override {
        return Range(reading(), startOffset, endOffset);
    }
    int characterCount() const override { return int(reading().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }

  private:
    QString reading() const;
};
