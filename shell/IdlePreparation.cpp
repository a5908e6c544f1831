// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/IdlePreparation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>

namespace {
// What a person does with the mouse, the keyboard or a touch screen: anything that could
// lead to a window the steps have not built yet. (Closing the main window ends the
// program, which needs none of them.)
bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            return true;
        default:
            return false;
    }
}

class Preparation : public QObject {
  public:
    void start(QWidget *window, PreparationSteps steps) {
        drop();
        for (auto &step : steps) waiting_.push_back(std::move(step));
        if (waiting_.empty()) return;
        window_ = window;
        QCoreApplication::instance()->installEventFilter(this);
    }

    void finish() {
        if (running_) return;
        running_ = true;
        while (!waiting_.empty()) runNext();
        running_ = false;
        stopWatching();
    }

    void drop() {
        waiting_.clear();
        painted_ = false;
        stopWatching();
    }

    bool waiting() const { return !waiting_.empty(); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (waiting_.empty() || running_) return false;
        if (IsInput(event->type())) {
            finish();  // before the input is handled, not instead of it
        } else if (!painted_ && event->type() == QEvent::Paint && window_ &&
                   watched->isWidgetType() &&
                   static_cast<QWidget *>(watched)->window() == window_) {
            // Some part of the window is being painted (the window itself may be covered
            // by its children); the picture is flushed to the screen when this paint
            // round ends, and the steps start on the loop's next turn.
            painted_ = true;
            scheduleNext();
        }
        return false;
    }

  private:
    void runNext() {
        auto step = std::move(waiting_.front());
        waiting_.pop_front();
        step();
    }

    // One step per turn of the event loop, so that what arrives meanwhile (the window
    // manager's messages, a repaint) is handled between steps.
    void scheduleNext() {
        QTimer::singleShot(0, this, [this] {
            if (waiting_.empty() || running_) return;
            running_ = true;
            runNext();
            running_ = false;
            if (waiting_.empty()) {
                stopWatching();
            } else {
                scheduleNext();
            }
        });
    }

    void stopWatching() {
        window_ = nullptr;
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    }

    std::deque<std::function<void()>> waiting_;
    QPointer<QWidget> window_;
    bool painted_ = false;
    bool running_ = false;
};

Preparation &ThePreparation() {
    static Preparation preparation;
    return preparation;
}
}  // namespace

void PrepareAfterFirstPaint(QWidget *window, PreparationSteps steps) {
    ThePreparation().start(window, std::move(steps));
}

void FinishPreparation() { ThePreparation().finish(); }

bool PreparationWaiting() { return ThePreparation().waiting(); }

void DropPreparation() { ThePreparation().drop(); }
