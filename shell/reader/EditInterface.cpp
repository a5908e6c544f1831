// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/EditInterface.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "shell/controls/ReaderMarks.h"
#include "shell/reader/BoundedText.h"

namespace {
// Qt's own interface for a line edit answers a request for the text attributes at an
// offset with an empty run (offset, offset). A reader that joins those runs to find
// the text to speak ends one character short ("340.0" for "340.00"). The edit boxes
// carry no formatting, so one run covers the whole text.
// The word, sentence and character queries come from the bounded search, which answers
// every offset (the toolkit's own loops for ever at the end of a text, or at the start of
// a result padded with blanks).
class EditInterface : public QAccessibleWidget,
                      public BoundedTextInterface,
                      public QAccessibleEditableTextInterface {
  public:
    explicit EditInterface(QWidget *w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return edit()->text();
        if (t == QAccessible::Description) {
            const QString description = ReaderDescription(widget());
            if (!description.isEmpty()) return description;
        }
        return QAccessibleWidget::text(t);
    }

    // Text
    QString text(int start, int end) const override {
        return edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QString attributes(int, int *start, int *end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int *start, int *end) const override {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = *start + int(edit()->selectedText().size());
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) edit()->setSelection(start, end - start);
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    // The box of one character on the screen: the edit's text starts at the left of its
    // contents area (the boxes are left-aligned and hold texts that fit).
    QRect characterRect(int offset) const override {
        const QString t = edit()->text();
        if (offset < 0 || offset >= t.size()) return {};
        QStyleOptionFrame option;
        option.initFrom(edit());
        option.lineWidth = edit()->hasFrame() ? 1 : 0;
        const QRect contents =
            edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        const QFontMetrics metrics = edit()->fontMetrics();
        const int left = contents.left() + kTextMargin + metrics.horizontalAdvance(t.left(offset));
        const int top = contents.top() + (contents.height() - metrics.height() + 1) / 2;
        const QRect box(left, top, metrics.horizontalAdvance(t.at(offset)), metrics.height());
        return QRect(edit()->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    // A reader scrolls to what it reads (Orca does, line by line, as it reads everything
    // out): the boxes show their texts from the start, and nothing moves, least of all
    // the caret and the selection the pupil has.
    void scrollToSubstring(int, int) override {}

    // EditableText: a read-only box takes no text from a reader, as it takes none from
    // the keyboard.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override {
        const int count = characterCount();
        if (edit()->isReadOnly() || start < 0 || end < start || end > count) return;
        edit()->setText(edit()->text().replace(start, end - start, text));
    }

  private:
    static constexpr int kTextMargin = 2;  // the line edit's own gap before the text
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
};
}  // namespace

QAccessibleInterface *NewEditInterface(QWidget *edit) { return new EditInterface(edit); }
