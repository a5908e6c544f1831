// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/UndoHistoryBound.h"

#include <QLineEdit>
#include <QObject>
#include <algorithm>

namespace {
// Characters removed plus characters inserted between two texts, counted outside
// their common beginning and end.
int ChangedCharacters(const QString &before, const QString &after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return int((before.size() - head - tail) + (after.size() - head - tail));
}

class UndoHistoryBound : public QObject {
  public:
    explicit UndoHistoryBound(QLineEdit *edit) : QObject(edit), edit_(edit), text_(edit->text()) {
        connect(edit, &QLineEdit::textChanged, this, &UndoHistoryBound::changed);
        connect(edit, &QLineEdit::selectionChanged, this,
                [this] { selected_ = std::max(selected_, int(edit_->selectedText().size())); });
    }

  private:
    void changed(const QString &text) {
        // Text typed or pasted over a selection is kept in the history removed and
        // inserted, even where it reads the same as before.
        changed_ += ChangedCharacters(text_, text) + 2 * selected_;
        text_ = text;
        selected_ = int(edit_->selectedText().size());
        if (changed_ <= kUndoHistoryBound || pending_) return;
        // Later, once the edit box has finished the change that is under way.
        pending_ = true;
        QMetaObject::invokeMethod(this, &UndoHistoryBound::empty, Qt::QueuedConnection);
    }

    // Setting the same text empties the history and changes nothing else, not even the
    // text-changed signal; the caret, selection and modified flag are put back.
    void empty() {
        pending_ = false;
        changed_ = 0;
        const int caret = edit_->cursorPosition();
        const int start = edit_->selectionStart();
        const int length = int(edit_->selectedText().size());
        const bool modified = edit_->isModified();
        edit_->setText(edit_->text());
        if (length > 0 && caret == start)
            edit_->setSelection(start + length, -length);
        else if (length > 0)
            edit_->setSelection(start, length);
        else
            edit_->setCursorPosition(caret);
        edit_->setModified(modified);
    }

    QLineEdit *edit_;
    QString text_;
    int changed_ = 0;
    int selected_ = 0;  // the largest selection since the last change
    bool pending_ = false;
};
}  // namespace

void BoundUndoHistory(QLineEdit *edit) { new UndoHistoryBound(edit); }
