// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line edit box, optionally read-only. Entering it by keyboard selects its text.
// A read-only box shows the beginning of a text longer than itself.
#include <QLineEdit>
#include <QRect>

class TEdit : public QLineEdit {
    Q_OBJECT
  public:
    TEdit(QWidget *parent, const char *name, QRect box, const QString &accessibleName,
          bool readOnly = false);

    // Shows a new text from its beginning, where a result's magnitude is read, even when
    // it equals the text already there and the caret was left at its end.
    void showFromStart(const QString &text);

    // The text as the number reader takes it: UTF-8 bytes.
    QByteArray bytes() const { return text().toUtf8(); }

  protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

  private:
    void selectAllIfPending();
    bool selectPending_ = false;
};
