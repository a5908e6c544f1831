// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/WindowOrder.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include "shell/desktop/ActivationGuard.h"
#include "shell/desktop/NativeFrame.h"

namespace {
QList<QPointer<QWidget>> &RecentFirst() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The window that BringBack asked to activate and that has not become active yet.
QPointer<QWidget> &Requested() {
    static QPointer<QWidget> requested;
    return requested;
}

// Counts the program's requests to bring a window back: a correction waiting for the
// window manager's choice gives way to any request made after it.
unsigned &RequestCount() {
    static unsigned count = 0;
    return count;
}

bool OnScreen(const QWidget *window) { return window && window->isVisible(); }

// Where the platform shows every window full-screen (a browser page) there is no window
// manager to make a choice of its own or to activate a window that is shown.
bool NoWindowManager() { return QGuiApplication::styleHints()->showIsFullScreen(); }

// The window the pupil works in next, active after another went away.
void ActivateNext(QWidget *window) {
    if (NoWindowManager()) {
        // At once, and taking effect before the next key: keys that come while no window
        // is active are dropped there.
        BringBack(window);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        KeepActiveUntilSettled(window);
    }
}

class ActivationFollower : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && !(widget->windowType() == Qt::Popup)) {
                auto &order = RecentFirst();
                order.removeIf([widget](const QPointer<QWidget> &w) { return !w || w == widget; });
                order.prepend(widget);
                if (Requested() == widget) Requested() = nullptr;
            }
        }
        return false;
    }
};
}  // namespace

void FollowWindowOrder() {
    static ActivationFollower *follower = nullptr;
    if (follower) return;
    follower = new ActivationFollower(qApp);
    qApp->installEventFilter(follower);
}

void ShowAsWindow(QWidget *window) {
    if (NoWindowManager()) {
        window->showNormal();
        window->activateWindow();
    } else {
        window->show();
    }
}

void BringBack(QWidget *window) {
    ++RequestCount();
    Unshade(window);
    if (window->isMinimized()) Unminimise(window);
    window->raise();
    FreshenRequestTime();
    window->activateWindow();
    if (QApplication::activeWindow() != window) Requested() = window;
}

QWidget *AwaitedActivation() { return Requested(); }

unsigned BringBackCount() { return RequestCount(); }

QWidget *MostRecentVisibleWindow(const QWidget *except) {
    for (const QPointer<QWidget> &window : RecentFirst())
        if (window != except && OnScreen(window)) return window;
    return nullptr;
}

void RankAbove(QWidget *window, const QWidget *than) {
    auto &order = RecentFirst();
    const qsizetype at = order.indexOf(window), before = order.indexOf(than);
    if (at < 0 || before < 0 || at < before) return;
    order.move(at, before);
}

void ActivateNextAfter(QWidget *leaving) {
    QWidget *next = Requested() != leaving && OnScreen(Requested())
                        ? Requested().data()
                        : MostRecentVisibleWindow(leaving);
    if (next) ActivateNext(next);
}

void ReturnActivationTo(QPointer<QWidget> before) {
    if (!OnScreen(before)) before = MostRecentVisibleWindow();
    if (before) ActivateNext(before);
}
