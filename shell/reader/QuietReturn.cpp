// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/QuietReturn.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
QPointer<QWidget> awaited;
QAccessible::UpdateHandler previous = nullptr;
bool quiet = false;

bool Passing(QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && awaited && widget->window() != awaited;
}

void End();

// Focus events of other windows are dropped; everything else goes on to the readers.
void Handler(QAccessibleEvent *event) {
    if (awaited && awaited->isActiveWindow()) End();
    if (quiet && event->type() == QAccessible::Focus && Passing(event->object())) return;
    QAccessible::installUpdateHandler(previous);
    QAccessible::updateAccessibility(event);
    if (quiet) QAccessible::installUpdateHandler(Handler);
}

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
    QAccessible::installUpdateHandler(previous);
    if (filter) qApp->removeEventFilter(filter);
}
}  // namespace

void KeepPassingWindowsFromReaders(QPointer<QWidget> window) {
    if (!window || quiet || !QAccessible::isActive()) return;
    awaited = window;
    quiet = true;
    previous = QAccessible::installUpdateHandler(Handler);
    if (!filter) filter = new Filter;
    qApp->installEventFilter(filter);
    QTimer::singleShot(1000, qApp, [] { End(); });
}
