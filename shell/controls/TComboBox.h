// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop-down list with an editable text part. A row is chosen by a click in the
// dropped list, by the arrow keys, or by typing: each typed character makes a
// candidate, the text before the selected part followed by the character; the first
// entry that begins with it (letter case ignored) becomes the chosen row, and the text
// becomes that entry as written, the part after the candidate selected. A
// candidate that begins no entry is simply typed and chooses nothing. Backspace
// deletes and leaves no row chosen. The mouse wheel chooses nothing. `select` is
// emitted exactly when the chosen row changes to a row.
#include <QComboBox>
#include <QRect>

class TComboBox : public QComboBox {
    Q_OBJECT
  public:
    TComboBox(QWidget *parent, const char *name, QRect box, const QString &accessibleName);

    // The chosen row, or -1 when none is chosen.
    int chosenRow() const { return chosen_; }

  signals:
    void select(int row);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

  private:
    bool handleKey(QKeyEvent *key);
    bool typeCharacter(const QString &character);
    void choose(int row, bool setText);
    void forgetChoice();
    int firstEntryBeginningWith(const QString &prefix) const;

    int chosen_ = -1;
};
