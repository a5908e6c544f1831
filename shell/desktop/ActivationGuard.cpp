// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/ActivationGuard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "shell/desktop/NativeFrame.h"
#include "shell/desktop/WindowOrder.h"

namespace {
// How often the guard looks at what the window manager has done.
constexpr int kLookEveryMs = 40;
// Once the window manager has caught up and left the window active, the guard watches
// a while longer for a choice it makes late of its own: long where any click of the
// pupil's ends the guard, short where a click on a title bar goes unseen (under a
// Wayland compositor), so as not to undo it.
constexpr qint64 kSettledForMs = 500, kSettledWithoutSeeingClicksMs = 100;
// Asked again when the window manager has neither granted nor refused for this long.
constexpr qint64 kAskAgainAfterMs = 500;
// A window manager that refuses every request is left alone after this many, and one
// that never seems to catch up after this long.
constexpr int kMaxRequests = 8;
constexpr qint64 kGiveUpAfterMs = 5000;

// The program's window shown in `window` (not a menu or a tip), or null.
QWidget *ProgramWindowOf(const QWindow *window) {
    if (!window) return nullptr;
    const Qt::WindowType type = window->type();
    if (type == Qt::Popup || type == Qt::ToolTip) return nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window) return widget;
    return nullptr;
}

bool IsProgramWindow(const QWindow *window) { return ProgramWindowOf(window) != nullptr; }

class Guard : public QObject {
  public:
    using QObject::QObject;
    void follow() {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &Guard::focusMoved);
        connect(&look_, &QTimer::timeout, this, &Guard::look);
        look_.setInterval(kLookEveryMs);
        qApp->installEventFilter(this);
    }

    void start(QWidget *window) {
        wanted_ = window;
        asked_ = BringBackCount();
        requests_ = 0;
        settledSince_.invalidate();
        lastRequest_.start();
        started_.start();
        presses_ = ButtonPressesSoFar();
        // Every window the program has: the window manager has caught up once it lists
        // exactly those on screen, the one just hidden (or destroyed, the error box) not.
        clients_.clear();
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->testAttribute(Qt::WA_WState_Created) && widget->windowHandle() &&
                IsProgramWindow(widget->windowHandle()))
                clients_.append({widget, widget->internalWinId()});
        look_.start();
        // A minimised window comes back only when asked; otherwise the window manager may
        // already have made its choice.
        if (window->isMinimized())
            ask();
        else
            answer(QGuiApplication::focusWindow());
    }

    bool keeping() { return active() && !overtaken(); }

    bool eventFilter(QObject *watched, QEvent *event) override {
        // The pupil's click: whatever becomes active now is the pupil's choice. (Keys choose
        // no window: typed at once, they go to the window kept active.)
        if (active() && event->type() == QEvent::MouseButtonPress && event->spontaneous() &&
            watched->isWindowType())
            stop();
        return false;
    }

  private:
    bool active() const { return look_.isActive(); }
    void stop() { look_.stop(); }

    // The program asked for another window since, or the pupil pressed a mouse button
    // (on a window, its title bar or its frame): that is the pupil's next step.
    bool overtaken() {
        if (BringBackCount() == asked_ && wanted_ && wanted_->isVisible() &&
            ButtonPressesSoFar() == presses_)
            return false;
        stop();
        return true;
    }

    void ask() {
        if (++requests_ > kMaxRequests) {
            stop();
            return;
        }
        // BringBack dates the request now, after the window manager's own choice.
        BringBack(wanted_);
        asked_ = BringBackCount();
        lastRequest_.start();
        settledSince_.invalidate();
    }

    // An activation that comes while the guard is at work.
    void focusMoved(QWindow *focused) {
        if (!active() || overtaken()) return;
        // Where clicks on title bars go unseen (and the toolkit may hear of a press only
        // after the activation it brought), an activation that comes with the pointer as
        // a click leaves it is the pupil's, not the window manager's.
        if (!SeesEveryButtonPress() && OtherProgramWindow(focused) &&
            PointerActivating(ProgramWindowOf(focused))) {
            stop();
            return;
        }
        answer(focused);
    }

    // Takes the window active now for the window manager's choice, and answers it.
    void answer(QWindow *focused) {
        if (!active() || overtaken()) return;
        if (OtherProgramWindow(focused)) ask();
    }

    bool OtherProgramWindow(QWindow *focused) const {
        return focused && focused != wanted_->windowHandle() && focused->isVisible() &&
               IsProgramWindow(focused);
    }

    bool caughtUp() const {
        QList<ExpectedClient> expected;
        for (const auto &client : clients_)
            expected.append({client.id, client.widget && client.widget->isVisible()});
        return WindowManagerCaughtUp(expected);
    }

    void look() {
        if (overtaken()) return;
        if (started_.elapsed() >= kGiveUpAfterMs) {
            stop();
            return;
        }
        const bool activeNow = HasKeyboardFocus(wanted_) && WindowManagerCountsActive(wanted_);
        if (activeNow && caughtUp()) {
            if (!settledSince_.isValid())
                settledSince_.start();
            else if (settledSince_.elapsed() >=
                     (SeesEveryButtonPress() ? kSettledForMs : kSettledWithoutSeeingClicksMs))
                stop();
            return;
        }
        settledSince_.invalidate();
        if (!activeNow && lastRequest_.elapsed() >= kAskAgainAfterMs) ask();
    }

    struct Client {
        QPointer<QWidget> widget;
        unsigned long id;
    };
    QPointer<QWidget> wanted_;
    QList<Client> clients_;
    unsigned asked_ = 0;
    unsigned long presses_ = 0;
    int requests_ = 0;
    QElapsedTimer settledSince_, lastRequest_, started_;
    QTimer look_;
};

QPointer<Guard> guard;
}  // namespace

void KeepActiveUntilSettled(QWidget *window) {
    if (!guard) {
        guard = new Guard(qApp);
        guard->follow();
    }
    guard->start(window);
}

bool KeepingActive() { return guard && guard->keeping(); }
