// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/KeyboardMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "shell/desktop/ActivationGuard.h"
#include "shell/desktop/NativeFrame.h"
#include "shell/desktop/WindowOrder.h"

namespace {
class KeyboardMenu : public QObject {
  public:
    KeyboardMenu(QWidget *mainWindow, QMenuBar *menuBar)
        : QObject(menuBar), main_(mainWindow), bar_(menuBar) {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeyboardMenu::focusMoved);
        bar_->installEventFilter(this);
        // A key that the window manager takes between Alt's press and release (F4 of
        // Alt+F4) is a key between them all the same.
        WatchKeyboardTakenAway(
            this, [](QObject *self) { static_cast<KeyboardMenu *>(self)->altAlone_ = false; });
        for (QAction *action : bar_->actions())
            if (QMenu *menu = action->menu())
                connect(menu, &QMenu::aboutToHide, this, &KeyboardMenu::checkLeftSoon);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == bar_) {
            // Esc in the bar ends its keyboard mode but may leave the focus on it.
            if (event->type() == QEvent::FocusOut || event->type() == QEvent::KeyPress)
                checkLeftSoon();
            return false;
        }
        // Each key is seen once, where it reaches the program's window, before any
        // control has it.
        if (!watched->isWindowType()) return false;
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto *key = static_cast<QKeyEvent *>(event);
                if (pendingEntry_ || waitingAfterAlt_) return holdBack(key);
                if (passOnFromClosedMenu(static_cast<QWindow *>(watched), key)) return true;
                altAlone_ = key->key() == Qt::Key_Alt && key->modifiers() == Qt::AltModifier;
                altWindow_ = altAlone_ ? static_cast<QWindow *>(watched) : nullptr;
                if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && canOpen()) {
                    open(static_cast<QWindow *>(watched));
                    return true;
                }
                return false;
            }
            case QEvent::KeyRelease: {
                const auto *key = static_cast<QKeyEvent *>(event);
                if (pendingEntry_ || waitingAfterAlt_) return holdBack(key);
                if (passOnFromClosedMenu(static_cast<QWindow *>(watched), key)) return true;
                if (key->key() != Qt::Key_Alt) return false;
                // Alone, and released in the window where it was pressed, which is still
                // there and still the pupil's.
                const bool wasAlone = altAlone_ && altWindow_ == watched &&
                                      altWindow_->isVisible() && altWindow_->isActive();
                altAlone_ = false;
                altWindow_ = nullptr;
                // Where the style lets the menu bar answer Alt in its own window, it
                // already has (its filter runs first) and canOpen() says no.
                if (wasAlone && canOpen()) {
                    openUnlessClosed(static_cast<QWindow *>(watched));
                    return true;
                }
                return false;
            }
            case QEvent::MouseButtonPress:
            case QEvent::FocusOut:
                altAlone_ = false;
                return false;
            default:
                return false;
        }
    }

  private:
    // In keyboard mode the bar has the focus and a title highlighted. Either alone is
    // not enough: a title under the pointer is highlighted too, and the bar can keep the
    // focus after its keyboard mode has ended in a window with no control to return to.
    bool inMenu() const {
        return QApplication::activePopupWidget() || (bar_->hasFocus() && bar_->activeAction());
    }

    bool canOpen() const {
        return main_->isVisible() && !inMenu() && !QApplication::activeModalWidget();
    }

    // The window the key reached, not the one the toolkit last believed active: the two
    // differ for a moment while a window manager is still switching windows.
    static QWidget *WidgetOf(QWindow *window) {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == window) return widget;
        return QApplication::activeWindow();
    }

    // Keys typed between F10 (or Alt) and the moment the menu is ready belong to the
    // menu: they wait and then go to it, in order.
    bool holdBack(const QKeyEvent *key) {
        heldKeys_.append(std::make_shared<QKeyEvent>(key->type(), key->key(), key->modifiers(),
                                                     key->text(), key->isAutoRepeat()));
        return true;
    }

    // A key typed just after the one that closed a menu reaches that menu's window,
    // already hidden, when a busy program let go of the keyboard late (the X server
    // hands every key to the menu while it holds the keyboard): it goes where the next
    // key would go, not nowhere.
    bool passOnFromClosedMenu(QWindow *reached, const QKeyEvent *key) {
        if (reached->type() != Qt::Popup || reached->isVisible()) return false;
        QWidget *target = QApplication::activePopupWidget();
        if (!target) target = bar_->hasFocus() ? bar_ : QApplication::focusWidget();
        if (!target) return false;
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat());
        QCoreApplication::sendEvent(target, &copy);
        return true;
    }

    void replayHeldKeys() {
        const auto keys = std::move(heldKeys_);
        heldKeys_.clear();
        for (const auto &key : keys) {
            QWidget *target = QApplication::activePopupWidget();
            if (!target) target = bar_;
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(),
                           key->isAutoRepeat());
            QCoreApplication::sendEvent(target, &copy);
        }
    }

    // A compositor that takes F4 of Alt+F4 for itself (GNOME on Wayland) passes Alt on
    // and tells the program nothing of F4, and its request to close the window can reach
    // a busy program just after Alt's release: the menu opens only if the window is
    // still there a moment later. Keys typed meanwhile wait and go where they belong.
    void openUnlessClosed(QWindow *reached) {
        waitingAfterAlt_ = true;
        QTimer::singleShot(kCloseMayFollowMs, this, [this, window = QPointer<QWindow>(reached)] {
            waitingAfterAlt_ = false;
            if (window && window->isVisible() && window->isActive() && canOpen()) {
                open(window);
                return;
            }
            const auto keys = std::move(heldKeys_);
            heldKeys_.clear();
            for (const auto &key : keys)
                if (QWidget *target = QApplication::focusWidget()) {
                    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(),
                                   key->isAutoRepeat());
                    QCoreApplication::sendEvent(target, &copy);
                }
        });
    }

    void open(QWindow *reached) {
        QWidget *from = WidgetOf(reached);
        returnTo_ = from != main_ ? from : nullptr;
        BringBack(main_);
        // The bar's keyboard mode begins once the main window really has the keyboard
        // (the toolkit counts it active as soon as it is asked for, and a window manager
        // may yet refuse or answer late): left earlier, the mode would end as soon as
        // the window manager's answer arrives. A window manager that never activates
        // the main window gets the menu after a moment all the same.
        pendingEntry_ = true;
        if (HasKeyboardFocus(main_)) {
            enterKeyboardMode();
            return;
        }
        QTimer::singleShot(250, this, [this] {
            if (pendingEntry_) BringBack(main_);  // asked again, with a newer time
        });
        QTimer::singleShot(500, this, [this] {
            if (pendingEntry_) enterKeyboardMode();
        });
    }

    void focusMoved(QWindow *focused) {
        if (!pendingEntry_ || focused != main_->windowHandle()) return;
        QTimer::singleShot(0, this, [this] {
            if (pendingEntry_ && HasKeyboardFocus(main_)) enterKeyboardMode();
        });
    }

  public:
    bool opening() const { return pendingEntry_ || entering_ || waitingAfterAlt_; }

  private:
    void enterKeyboardMode() {
        pendingEntry_ = false;
        const QList<QAction *> titles = bar_->actions();
        if (titles.isEmpty()) return;
        // Qt offers no call for the bar's keyboard mode, but Esc in a menu dropped from
        // the bar leaves the bar in it: the first title highlighted, no menu open, the
        // arrows, Enter and Esc working as on a lone Alt in the main window.
        entering_ = true;
        bar_->setActiveAction(titles.first());
        if (QWidget *menu = QApplication::activePopupWidget()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &escape);
        }
        entering_ = false;
        replayHeldKeys();
    }

    // The menu is left once no menu of it is open and no title is highlighted any more
    // (Esc, or a click elsewhere); an item that showed a window has made that window the
    // active one instead.
    void checkLeftSoon() {
        // While the menu is still being opened, focus moves are the window manager's
        // answer, not the pupil leaving.
        if (entering_ || pendingEntry_) return;
        QTimer::singleShot(0, this, [this] {
            if (!returnTo_ || pendingEntry_ || inMenu()) return;
            QPointer<QWidget> back = returnTo_;
            returnTo_ = nullptr;
            QWidget *awaited = AwaitedActivation();
            QWidget *active = QApplication::activeWindow();
            // No window active is the moment between the window manager's steps.
            if (back->isVisible() && (!active || active == main_ || active == back) &&
                (!awaited || awaited == main_ || awaited == back)) {
                BringBack(back);
                // The window manager may yet hand the keyboard back to the main window,
                // whose menu has just closed.
                KeepActiveUntilSettled(back);
            } else
                // The pupil passed through the main window only for its menu: closing
                // the window the item showed returns to the window they came from.
                RankAbove(back, main_);
        });
    }

    QWidget *main_;
    QMenuBar *bar_;
    QPointer<QWidget> returnTo_;
    QPointer<QWindow> altWindow_;
    bool altAlone_ = false;
    bool entering_ = false;
    bool pendingEntry_ = false;
    bool waitingAfterAlt_ = false;
    static constexpr int kCloseMayFollowMs = 150;
    QList<std::shared_ptr<QKeyEvent>> heldKeys_;
};
QPointer<KeyboardMenu> &TheKeyboardMenu() {
    static QPointer<KeyboardMenu> menu;
    return menu;
}
}  // namespace

void ConnectKeyboardMenu(QWidget *mainWindow, QMenuBar *menuBar) {
    TheKeyboardMenu() = new KeyboardMenu(mainWindow, menuBar);
}

bool OpeningKeyboardMenu() { return TheKeyboardMenu() && TheKeyboardMenu()->opening(); }
