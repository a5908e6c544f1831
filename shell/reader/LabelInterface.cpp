// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/LabelInterface.h"

#include <algorithm>

#include "shell/controls/ReaderMarks.h"
#include "shell/controls/TLabel.h"

// Answers readers from one string, readerText(): the name, the ranges, the character count and the
// line spans all use it, so an offset means the same in each. The string is the phrase marked on
// the widget or, without one, the label's own text. Line requests go through lineFrom(), which
// picks a line with lineAt() from the spans that lineSpans() works out. Nothing is cached here, so
// each call asks the label and its marks again.
LabelInterface::LabelInterface(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::StaticText) {}

// The cast is unchecked, so the interface must be created for a TLabel only.
TLabel *LabelInterface::label() const { return static_cast<TLabel *>(widget()); }

QString LabelInterface::readerText() const {
    const QString phrase = ReaderPhrase(widget());
    return phrase.isEmpty() ? label()->text() : phrase;
}

void *LabelInterface::interface_cast(QAccessible::InterfaceType type) {
    // The class has two bases, and the caller takes the void pointer for a
    // QAccessibleTextInterface; the cast moves the pointer to that base, which a bare `this` would
    // miss.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LabelInterface::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return readerText();
    return QAccessibleWidget::text(t);
}

QAccessible::State LabelInterface::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = label()->look().wordWrap;
    return state;
}

QRect LabelInterface::rect() const {
    const QWidget *parent = widget()->parentWidget();
    if (!parent || !widget()->isVisible()) return QAccessibleWidget::rect();
    const QRect box = ReaderGeometry(widget());
    // The box is in the parent's coordinates, hence the parent's mapping; for a phrase it spans
    // all the parts.
    return QRect(parent->mapToGlobal(box.topLeft()), box.size());
}

QString LabelInterface::text(int startOffset, int endOffset) const {
    return Range(readerText(), startOffset, endOffset);
}

int LabelInterface::characterCount() const { return int(readerText().size()); }

QRect LabelInterface::characterRect(int offset) const {
    // Cheap for offsets outside the text: the bus adaptor asks for every offset of a range.
    // A phrase is read, not drawn, as one text: its characters have no places of their own.
    if (offset < 0 || offset >= label()->text().size() || !widget()->isVisible() ||
        !ReaderPhrase(widget()).isEmpty())
        return {};
    const QRect box = label()->textRect(offset, 1).toAlignedRect();
    return QRect(widget()->mapToGlobal(box.topLeft()), box.size());
}

int LabelInterface::offsetAtPoint(const QPoint &point) const {
    if (!widget()->isVisible()) return -1;
    // Offsets without a place give an empty rectangle, which contains no point, so a phrase always
    // ends in -1.
    for (int offset = 0; offset < characterCount(); ++offset)
        if (characterRect(offset).contains(point)) return offset;
    return -1;
}

QList<QPair<int, int>> LabelInterface::lineSpans() const {
    const QString all = readerText();
    QList<QPair<int, int>> spans;
    if (!ReaderPhrase(widget()).isEmpty() || !label()->look().wordWrap) {
        spans.append({0, int(all.size())});
        return spans;
    }
    int from = 0;
    for (int line = 0; line < label()->lineCount(); ++line) {
        // Searching on from the previous line's end keeps repeated words apart. "one two three"
        // broken after "two" gives starts 0 and 8, so the spans are [0, 8) and [8, 13), the blank
        // going with the first line.
        const int start = int(all.indexOf(label()->lineText(line), from));
        // The last span already runs to the end of the text, so stopping early leaves no character
        // out.
        if (start < 0) break;
        if (!spans.isEmpty()) spans.last().second = start;
        spans.append({start, int(all.size())});
        from = start + int(label()->lineText(line).size());
    }
    if (spans.isEmpty()) spans.append({0, int(all.size())});
    // Blanks before the first line's text belong to that line, so the spans cover the text from 0.
    spans.first().first = 0;
    return spans;
}

int LabelInterface::lineAt(int offset) const {
    const QList<QPair<int, int>> spans = lineSpans();
    for (int i = 0; i < spans.size(); ++i)
        if (offset < spans[i].second) return i;
    // Reached when the offset is the end of the text, which lies in no half-open span.
    return int(spans.size()) - 1;
}

QString LabelInterface::lineFrom(int offset, int step, int *startOffset, int *endOffset) const {
    if (offset == -1) offset = characterCount();
    const QList<QPair<int, int>> spans = lineSpans();
    const int line = offset < 0 || offset > characterCount() ? -1 : lineAt(offset) + step;
    if (line < 0 || line >= spans.size()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = spans[line].first;
    *endOffset = spans[line].second;
    return text(*startOffset, *endOffset);
}

// Lines are the label's own, as it breaks its text; the end of the text belongs to the
// last line. Everything else goes by the bounded search.
QString LabelInterface::textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                     int *startOffset, int *endOffset) const {
    if (type != QAccessible::LineBoundary)
        return BoundedTextInterface::textAtOffset(offset, type, startOffset, endOffset);
    return lineFrom(offset, 0, startOffset, endOffset);
}

QString LabelInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                         int *startOffset, int *endOffset) const {
    if (type != QAccessible::LineBoundary)
        return BoundedTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
    return lineFrom(offset, -1, startOffset, endOffset);
}

QString LabelInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                        int *startOffset, int *endOffset) const {
    if (type != QAccessible::LineBoundary)
        return BoundedTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
    return lineFrom(offset, 1, startOffset, endOffset);
}
