// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/WindowOrder.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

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

bool OnScreen(const QWidget *window) { return window && window->isVisible(); }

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

void BringBack(QWidget *window) {
    if (window->isMinimized()) {
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            // A Wayland client cannot un-minimise itself; mapped anew, the window is
            // placed and focused by the compositor.
            window->hide();
            window->show();
        } else {
            // Keeps a maximised window maximised.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        }
    }
    window->raise();
    window->activateWindow();
    if (QApplication::activeWindow() != window) Requested() = window;
}

QWidget *AwaitedActivation() { return Requested(); }

QWidget *MostRecentVisibleWindow(const QWidget *except) {
    for (const QPointer<QWidget> &window : RecentFirst())
        if (window != except && OnScreen(window)) return window;
    return nullptr;
}

void ActivateNextAfter(QWidget *leaving) {
    QWidget *next = Requested() != leaving && OnScreen(Requested())
                        ? Requested().data()
                        : MostRecentVisibleWindow(leaving);
    if (next) BringBack(next);
}

void ReturnActivationTo(QPointer<QWidget> before) {
    if (!OnScreen(before)) before = MostRecentVisibleWindow();
    if (!before) return;
    // The window manager activates a window of its own choosing once the box is gone,
    // some of them only after a moment; answering its choice (or, if it makes none,
    // a short wait) puts the pupil's window back on top of it.
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto settle = [before, connection](QWindow *focused) {
        QObject::disconnect(*connection);
        *connection = {};
        if (OnScreen(before) && (!focused || focused != before->windowHandle())) BringBack(before);
    };
    *connection = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                                   [settle](QWindow *focused) {
                                       if (focused) settle(focused);
                                   });
    QTimer::singleShot(500, qApp, [connection, settle] {
        if (*connection) settle(QGuiApplication::focusWindow());
    });
}
