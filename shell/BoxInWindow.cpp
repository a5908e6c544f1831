// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BoxInWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/look/Palette.h"

namespace {
// While the box is open, input meant for anything outside it is dropped, and no window
// of the program is closed by its close box.
class InputOnlyFor : public QObject {
  public:
    // Being a child of the frame, the filter is destroyed with it, and Qt then drops it from the
    // application's filter list.
    InputOnlyFor(QWidget *frame) : QObject(frame), frame_(frame) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A hidden frame blocks nothing, so input flows normally before the box appears and after
        // it finishes.
        if (!frame_->isVisible() || !watched->isWidgetType()) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
                // True swallows the event. isAncestorOf is false for the frame itself, so a press
                // on its bare border is dropped too.
                return !frame_->isAncestorOf(static_cast<QWidget *>(watched));
            case QEvent::Close:
                // Only closes coming from the window system are stopped; a close() called by the
                // program still passes.
                return event->spontaneous();
            default:
                return false;
        }
    }

  private:
    QWidget *frame_;
};
}  // namespace

bool BoxesGoInsideTheirWindow() {
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

void LayInside(QDialog *box, QWidget *window, const QString &caption) {
    auto *frame = new QFrame(window);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, clBtnFace());
    frame->setPalette(palette);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    auto *title = new QLabel(caption, frame);
    title->setAutoFillBackground(true);
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::Window, clNavy);
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(titlePalette);
    title->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(title);
    // Qt::Widget clears the dialog's window flag, making it an ordinary child that the layout can
    // hold.
    box->setParent(frame, Qt::Widget);
    layout->addWidget(box);
    // Deferred, because the box is still inside its own destructor when this signal arrives.
    QObject::connect(box, &QObject::destroyed, frame, &QObject::deleteLater);
    qApp->installEventFilter(new InputOnlyFor(frame));
    // Centred on the window once the box has its size, in front of every control.
    QPointer<QWidget> previousFocus = window->focusWidget();
    // Runs on a later turn of the event loop; with the frame as context, it is cancelled if the
    // frame is destroyed first.
    QTimer::singleShot(0, frame, [frame, box, window] {
        frame->adjustSize();
        // A 300-wide frame in an 800-wide window lands at x = 250.
        frame->move((window->width() - frame->width()) / 2,
                    (window->height() - frame->height()) / 2);
        frame->raise();
        frame->show();
        // Each visible button takes the focus in turn, so the last one found keeps it.
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
            if (button->isVisible()) button->setFocus(Qt::OtherFocusReason);
    });
    QObject::connect(box, &QDialog::finished, window, [frame, previousFocus] {
        // Hiding comes first: it ends the input block, and any focus shift it causes is then
        // overridden by the restored focus.
        frame->hide();
        if (previousFocus) previousFocus->setFocus(Qt::OtherFocusReason);
    });
}
