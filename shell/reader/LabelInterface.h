// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen-reader interface of a self-painted label: its text (or the phrase it
// stands for), readable by character, word and line as the label breaks it.
#include <QAccessibleWidget>
#include <QList>
#include <QPair>

#include "shell/reader/ReadOnlyText.h"

class TLabel;

class LabelInterface : public QAccessibleWidget, public ReadOnlyTextInterface {
  public:
    explicit LabelInterface(QWidget *widget);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;

    // QAccessibleTextInterface: a label has no caret and no selection.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override;

  private:
    TLabel *label() const;
    QString readerText() const;
    // The label's lines as [start, end) of the text, the blanks after a line with it.
    QList<QPair<int, int>> lineSpans() const;
    int lineAt(int offset) const;
    // The line `step` lines from the one holding `offset` (-1 the one before, 0 that
    // line, 1 the one after; offset -1 is the end of the text), or none with offsets -1.
    QString lineFrom(int offset, int step, int *startOffset, int *endOffset) const;
};
