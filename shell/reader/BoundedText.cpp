// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/BoundedText.h"

#include <QTextBoundaryFinder>

namespace {
// Answers with nothing: both offsets at `at` (-1 where the offset lies outside the text).
QString Nothing(int at, int *startOffset, int *endOffset) {
    *startOffset = *endOffset = at;
    return {};
}
}  // namespace

// Finds the piece as [start, end). For words in "ab cd", offset 1 gives [0, 2) and offset 2 gives
// the blank, [2, 3). Callers must pass an offset inside the text, so the end always lies beyond
// the offset and a neighbour search can start from either edge.
void BoundedTextInterface::pieceAt(const QString &text, int offset,
                                   QAccessible::TextBoundaryType type, int *start, int *end) const {
    const int count = int(text.size());
    if (type == QAccessible::NoBoundary) {
        *start = 0;
        *end = count;
        return;
    }
    // The backward search starts one before the offset, so a newline belongs to the line it ends.
    // In "ab\ncd", offset 2 gives [0, 3) and offset 3 gives [3, 5).
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
        *start = int(text.lastIndexOf(u'\n', offset - 1 < 0 ? 0 : offset - 1)) + 1;
        // With the search position held at 0, a text that begins with a newline would give start
        // 1, past the offset itself.
        if (offset == 0) *start = 0;
        const int newline = int(text.indexOf(u'\n', offset));
        *end = newline < 0 ? count : newline + 1;
        return;
    }
    const auto kind = type == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                      : type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                          : QTextBoundaryFinder::Sentence;
    QTextBoundaryFinder finder(kind, text);
    finder.setPosition(offset);
    // An offset already on a boundary starts its own piece; stepping back from there would take in
    // the piece before it.
    const int before = finder.isAtBoundary() ? offset : int(finder.toPreviousBoundary());
    *start = before < 0 ? 0 : before;
    // The step back moved the finder, so it is set again before going forward.
    finder.setPosition(offset);
    const int after = int(finder.toNextBoundary());
    *end = after <= offset ? count : after;
}

QString BoundedTextInterface::textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                           int *startOffset, int *endOffset) const {
    const QString all = text(0, characterCount());
    // Here -1 becomes the length, which holds no character: a text of 3 answers with nothing at
    // (3, 3).
    if (offset == -1) offset = int(all.size());
    if (offset < 0 || offset >= all.size())
        return Nothing(offset == all.size() ? offset : -1, startOffset, endOffset);
    pieceAt(all, offset, type, startOffset, endOffset);
    return all.mid(*startOffset, *endOffset - *startOffset);
}

QString BoundedTextInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                               int *startOffset, int *endOffset) const {
    const QString all = text(0, characterCount());
    if (offset == -1) offset = int(all.size());
    if (offset < 0 || offset > all.size()) return Nothing(-1, startOffset, endOffset);
    // At the end there is no piece to step back from, so start stays at the length and the last
    // piece is the answer: "ab cd" at offset 5 gives "cd".
    int start = int(all.size()), end = start;
    if (offset < all.size()) pieceAt(all, offset, type, &start, &end);
    // Covers both the first piece and an empty text, and keeps start - 1 from going negative.
    if (start == 0) return Nothing(0, startOffset, endOffset);
    pieceAt(all, start - 1, type, startOffset, endOffset);
    return all.mid(*startOffset, *endOffset - *startOffset);
}

QString BoundedTextInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                              int *startOffset, int *endOffset) const {
    const QString all = text(0, characterCount());
    if (offset == -1) offset = int(all.size());
    if (offset < 0 || offset >= all.size())
        return Nothing(offset == all.size() ? offset : -1, startOffset, endOffset);
    int start = 0, end = 0;
    pieceAt(all, offset, type, &start, &end);
    // The end is also the first offset of the next piece, unless it is the length, where pieceAt
    // may not be called.
    if (end >= all.size()) return Nothing(int(all.size()), startOffset, endOffset);
    pieceAt(all, end, type, startOffset, endOffset);
    return all.mid(*startOffset, *endOffset - *startOffset);
}
