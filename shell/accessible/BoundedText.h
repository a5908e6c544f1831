#pragma once
// A text interface whose character, word and sentence queries are answered for every
// offset. The toolkit's own search never returns when asked about the offset just past
// the end of a non-empty text, and a screen reader asks exactly that while the caret
// stands at the end: the program would hang. Offsets within the text go to the
// toolkit's search; -1 stands for the end, and the end and anything outside the text
// get an empty answer. Any interface with text derives from this instead of
// QAccessibleTextInterface.
#include <QAccessibleTextInterface>

class BoundedTextInterface : public QAccessibleTextInterface {
  public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override;

  protected:
    // Maps -1 to the end; true, with the answer's offsets set, if `offset` is not within
    // the text.
    bool outsideText(int &offset, int *startOffset, int *endOffset) const;
};
