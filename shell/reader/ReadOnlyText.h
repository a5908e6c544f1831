// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text interface of a text that a reader reads but cannot change or select: no caret
// beyond its start, no selection, one style over the whole text, and every range asked
// for answered within the text (an end of -1 being the text's end).
#include <QString>
#include <algorithm>

#include "shell/reader/BoundedText.h"

class ReadOnlyTextInterface : public BoundedTextInterface {
  public:
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    void scrollToSubstring(int, int) override {}

  protected:
    static QString Range(const QString &all, int startOffset, int endOffset) {
        const int size = int(all.size());
        const int start = std::clamp(startOffset, 0, size);
        const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
        return all.mid(start, end - start);
    }
};
