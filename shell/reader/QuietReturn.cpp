// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/reader/QuietReturn.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "shell/controls/TForm.h"
#include "shell/desktop/ActivationGuard.h"
#include "shell/desktop/WindowOrder.h"

namespace {
// The longest a quiet lasts: after a window was put away, the window manager's passing
// choices end when the program stops answering them, and this is the longest it answers.
constexpr int kLongestAfterBoxMs = 1000, kLongestAfterHideMs = 5000;

QPointer<QWidget> awaited;
bool quiet = false;
bool afterBox = false;  // the quiet began as a modal box went
// After a window was put away: the window readers were last told became active.
QPointer<QWidget> told;

unsigned quiets = 0;  // how many have begun: a quiet's time limit is its own

// A widget of another window than the awaited one, or another window's own native
// window.
bool Passing(QObject *object) {
    if (!awaited) return false;
    if (auto *widget = qobject_cast<QWidget *>(object)) return widget->window() != awaited;
    if (auto *window = qobject_cast<QWindow *>(object)) return window != awaited->windowHandle();
    return false;
}

void End();

// After a window was put away the quiet lasts while the program answers the window
// manager's choices.
bool EndedAfterHide() {
    if (!quiet || afterBox || KeepingActive()) return false;
    End();
    return true;
}

// Whether readers are to hear of this activation or deactivation of `window` after a
// window was put away: the awaited window's becoming active, once, and the end of an
// activation they heard of, of another window (the one put away).
bool TellReaders(QWidget *window, QEvent::Type type) {
    if (type == QEvent::WindowActivate) {
        if (window != awaited || told == awaited) return false;
        told = window;
        return true;
    }
    if (window != told || window == awaited) return false;
    told = nullptr;
    return true;
}

// The toolkit's bridge to readers tells them of the activations that come from the
// window system (spontaneous events) among the application's events; this filter,
// installed after it, sees them first. After a box it keeps a passing window's
// activation from the program and the bridge alike until the pupil's window is active
// again. After a window was put away, every widget and filter of the program hears of
// each activation (its window order follows the window manager's choices) by a copy the
// program sends itself, which the bridge leaves alone; the bridge hears only what
// TellReaders lets through. At any time the pupil's next key or click ends the quiet.
class Filter : public QObject {
  public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
            End();
            return false;
        }
        const QEvent::Type type = event->type();
        if ((type != QEvent::WindowActivate && type != QEvent::WindowDeactivate) ||
            !event->spontaneous() || !watched->isWidgetType())
            return false;
        if (!afterBox) {
            auto *window = static_cast<QWidget *>(watched);
            if (!window->isWindow() || EndedAfterHide() || TellReaders(window, type)) return false;
            QEvent copy(type);
            QCoreApplication::sendEvent(window, &copy);
            return true;
        }
        if (awaited && awaited->isActiveWindow()) {
            End();
            return false;
        }
        return Passing(watched);
    }
};
Filter *filter = nullptr;

void End() {
    if (!quiet) return;
    quiet = false;
    if (filter) qApp->removeEventFilter(filter);
}

void Begin(QWidget *window, bool box) {
    awaited = window;
    told = QApplication::activeWindow();
    quiet = true;
    afterBox = box;
    if (!filter) filter = new Filter;
    qApp->installEventFilter(filter);
    QTimer::singleShot(box ? kLongestAfterBoxMs : kLongestAfterHideMs, filter, [mine = ++quiets] {
        if (mine == quiets) End();
    });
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
    Begin(next, false);
}

// The focus readers were told of last.
struct Told {
    QPointer<QObject> object;
    int child = -1;
} focusTold;

bool KeptFromReaders(QAccessibleEvent *event) {
    KeepPassingWindowsAfterHide(event);
    if (quiet && afterBox && awaited && awaited->isActiveWindow()) End();
    if (!quiet || EndedAfterHide()) return false;
    const bool activation =
        event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().active;
    const bool focus = event->type() == QAccessible::Focus;
    if (!afterBox) {
        // Readers hear of activations from the filter above alone, and the focus that
        // comes back with the pupil's window is the one they were told of already.
        if (activation) return true;
        if (focus && event->object() == focusTold.object && event->child() == focusTold.child)
            return true;
    }
    if (!Passing(event->object())) return activation && !awaited->isActiveWindow();
    return focus || activation;
}
}  // namespace

bool PassingWhileReturning(QAccessibleEvent *event) {
    if (KeptFromReaders(event)) return true;
    if (event->type() == QAccessible::Focus) focusTold = {event->object(), event->child()};
    return false;
}

void KeepPassingWindowsFromReaders(QPointer<QWidget> window) {
    if (!window || quiet || !QAccessible::isActive()) return;
    Begin(window, true);
}
