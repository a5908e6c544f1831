// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/QuietReturn.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "shell/controls/TForm.h"
#include "shell/desktop/WindowOrder.h"

namespace {
QPointer<QWidget> awaited;
bool quiet = false;
bool afterBox = false;  // the quiet began as a modal box went

// A widget of another window than the awaited one, or another window's own native
// window (the toolkit tells readers of activations of either).
bool Passing(QObject *object) {
    if (!awaited) return false;
    if (auto *widget = qobject_cast<QWidget *>(object)) return widget->window() != awaited;
    if (auto *window = qobject_cast<QWindow *>(object)) return window != awaited->windowHandle();
    return false;
}

void End();

// The toolkit's bridge tells readers of activations it sees among the application's
// events; this filter, installed after it, sees them first. After a box it keeps a
// passing window's activation from the bridge until the pupil's window is active
// again. After a window was put away, the window manager may move the activation away
// from the pupil's window and back even after it became active: the bridge then hears
// nothing of the native windows' activations but the pupil's window's own (the
// program's widgets still hear everything, so that it can take the activation back). At
// any time the pupil's next key or click ends the quiet.
class Filter : public QObject {
  public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
            End();
            return false;
        }
        const QEvent::Type type = event->type();
        if ((type != QEvent::WindowActivate && type != QEvent::WindowDeactivate) ||
            !event->spontaneous())
            return false;
        if (!afterBox)
            return watched->isWindowType() &&
                   (Passing(watched) || type == QEvent::WindowDeactivate);
        if (awaited && awaited->isActiveWindow()) {
            End();
            return false;
        }
        return watched->isWidgetType() && Passing(watched);
    }
};
Filter *filter = nullptr;

void End() {
    if (!quiet) return;
    quiet = false;
    if (filter) qApp->removeEventFilter(filter);
}

// A window put away while the program brings another forward (the question window once
// it has shown the calculator): the window manager may yet activate a window of its own
// choosing for it, which the program then takes back.
void KeepPassingWindowsAfterHide(QAccessibleEvent *event) {
    QObject *object = event->object();
    if (event->type() != QAccessible::ObjectHide || !qobject_cast<TForm *>(object)) return;
    QWidget *next = AwaitedActivation();
    if (!next) next = QApplication::activeWindow();
    if (!next || next == object || quiet || !QAccessible::isActive()) return;
    KeepPassingWindowsFromReaders(next);
    afterBox = false;
}
}  // namespace

bool PassingWhileReturning(QAccessibleEvent *event) {
    KeepPassingWindowsAfterHide(event);
    if (quiet && afterBox && awaited && awaited->isActiveWindow()) End();
    if (!quiet) return false;
    const bool activation =
        event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().active;
    if (!Passing(event->object())) return activation && !awaited->isActiveWindow();
    return event->type() == QAccessible::Focus || activation;
}

void KeepPassingWindowsFromReaders(QPointer<QWidget> window) {
    if (!window || quiet || !QAccessible::isActive()) return;
    awaited = window;
    quiet = true;
    afterBox = true;
    if (!filter) filter = new Filter;
    qApp->installEventFilter(filter);
    QTimer::singleShot(1000, qApp, [] { End(); });
}
