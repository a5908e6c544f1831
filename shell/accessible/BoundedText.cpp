/*
 * Screens the offset of each text query before the toolkit's search sees it. All three queries go
 * through outsideText, which either fills in an empty answer or lets the call pass, so the search
 * only receives offsets from 0 to count - 1.
 */
#include "shell/accessible/BoundedText.h"

bool BoundedTextInterface::outsideText(int &offset, int *startOffset, int *endOffset) const {
    const int count = characterCount();
    if (offset == -1) offset = count;
    // For a text of 3 characters, 0 to 2 pass; 3 and -1 answer with both offsets 3, and 7 or -2
    // with both -1. In an empty text nothing passes.
    if (offset >= 0 && offset < count) return false;
    *startOffset = *endOffset = offset == count ? count : -1;
    return true;
}

QString BoundedTextInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                               int *startOffset, int *endOffset) const {
    if (outsideText(offset, startOffset, endOffset)) return {};
    return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
}

QString BoundedTextInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                              int *startOffset, int *endOffset) const {
    if (outsideText(offset, startOffset, endOffset)) return {};
    return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
}

QString BoundedTextInterface::textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                           int *startOffset, int *endOffset) const {
    if (outsideText(offset, startOffset, endOffset)) return {};
    return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
}
