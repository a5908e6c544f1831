// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "shell/BoxInWindow.h"
#include "shell/ModalBox.h"
#include "shell/ProgramTitle.h"
#include "shell/desktop/NativeFrame.h"
#include "shell/desktop/WindowOrder.h"
#include "shell/reader/QuietReturn.h"

namespace {
ErrorBoxPresenter &Presenter() {
    static ErrorBoxPresenter presenter;
    return presenter;
}

// Once the box goes, readers hear of no window but the one the pupil returns to.
class QuietWhenHidden : public QObject {
  public:
    QuietWhenHidden(QPointer<QWidget> returnTo, QObject *parent)
        : QObject(parent), returnTo_(returnTo) {}
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Hide) KeepPassingWindowsFromReaders(returnTo_);
        return false;
    }

  private:
    QPointer<QWidget> returnTo_;
};

// While the box is open every other window waits for it: a window manager that
// minimises it anyway would leave the program locked with nothing to click, so the box
// comes straight back.
class StayOnScreen : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto *box = static_cast<QWidget *>(watched);
            if (box->isMinimized())
                QTimer::singleShot(0, box, [box] {
                    if (box->isVisible()) BringBack(box);
                });
        }
        return false;
    }
};
}  // namespace

QString ErrorBoxText(const QString &message) {
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

void SetErrorBoxPresenter(ErrorBoxPresenter presenter) { Presenter() = std::move(presenter); }

void ErrorBox(const QString &message) {
    const QString caption = ProgramTitle();
    const QString text = ErrorBoxText(message);
    if (Presenter()) {
        Presenter()(caption, text);
        return;
    }
    // Owned by no window: application-modal, so every window of the program waits.
    QPointer<QWidget> before = QApplication::activeWindow();
    auto *box = new QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    // The message describes the OK button, which has the focus while the box is open: a
    // reader tells the message with the button as the box opens and when asked where
    // the pupil is. The message's label is the OK button's (its buddy), so that a
    // reader does not read it a second time as the box's own text.
    auto *shown = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (QAbstractButton *ok = box->button(QMessageBox::Ok); shown && ok) {
        ok->setAccessibleDescription(text);
        shown->setBuddy(ok);
    }
    AskForCaptionAndCloseOnly(box);
    // The box belongs to the window the pupil was using: when it goes, the window
    // manager hands the activation straight back to that window, not first to a window
    // of its own choosing, which a screen reader would announce in passing.
    if (before && BoxesGoInsideTheirWindow()) {
        LayInside(box, before, caption);
    } else if (before && before->windowHandle()) {
        box->winId();
        box->windowHandle()->setTransientParent(before->windowHandle());
    }
    box->installEventFilter(new StayOnScreen(box));
    box->installEventFilter(new QuietWhenHidden(before, box));
    RunModal(box, [before] { ReturnActivationTo(before); });
}
