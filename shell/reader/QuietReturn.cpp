// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/QuietReturn.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
QPointer<QWidget> awaited;
bool quiet = false;

bool Passing(QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && awaited && widget->window() != awaited;
}

void End();

// The toolkit's bridge tells readers of activations it sees among the application's
// events; this filter, installed after it, sees them first.
class Filter : public QObject {
  public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate)
            return false;
        if (awaited && awaited->isActiveWindow()) {
            End();
            return false;
        }
        return event->spontaneous() && Passing(watched);
    }
};
Filter *filter = nullptr;

void End() {
    if (!quiet) return;
    quiet = false;
    if (filter) qApp->removeEventFilter(filter);
}
}  // namespace

bool PassingWhileReturning(QAccessibleEvent *event) {
    if (!quiet) return false;
    if (awaited && awaited->isActiveWindow()) End();
    return quiet && event->type() == QAccessible::Focus && Passing(event->object());
}

void KeepPassingWindowsFromReaders(QPointer<QWidget> window) {
    if (!window || quiet || !QAccessible::isActive()) return;
    awaited = window;
    quiet = true;
    if (!filter) filter = new Filter;
    qApp->installEventFilter(filter);
    QTimer::singleShot(1000, qApp, [] { End(); });
}
