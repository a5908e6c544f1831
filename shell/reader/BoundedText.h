// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text interface whose character, word, sentence and paragraph queries are answered
// for every offset. The toolkit's own search loops for ever for some offsets (the end of
// a non-empty text; the start of a text that begins with a quote or a sign), and a
// screen reader asks exactly those, e.g. with the caret at the end: the program would
// hang. Here each query takes one step back and one step forward over the boundaries of
// its kind: the piece between the boundaries around the offset (a word, or the blanks
// and signs between words). -1 stands for the end; offsets outside the text get nothing.
// Any interface with text derives from this instead of QAccessibleTextInterface.
#include <QAccessibleTextInterface>

class BoundedTextInterface : public QAccessibleTextInterface {
  public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override;

  private:
    // The piece of `type` that holds `offset` (0 <= offset < the text's length), as
    // [start, end).
    void pieceAt(const QString &text, int offset, QAccessible::TextBoundaryType type, int *start,
                 int *end) const;
};
