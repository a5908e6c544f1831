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

#include "shell/desktop/WindowOrder.h"

namespace {
class KeyboardMenu : public QObject {
  public:
    KeyboardMenu(QWidget *mainWindow, QMenuBar *menuBar)
        : QObject(menuBar), main_(mainWindow), bar_(menuBar) {
        qApp->installEventFilter(this);
        bar_->installEventFilter(this);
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
        if (watched == main_ && event->type() == QEvent::WindowActivate && pendingEntry_) {
            QTimer::singleShot(0, this, [this] {
                if (pendingEntry_) enterKeyboardMode();
            });
            return false;
        }
        // Each key is seen once, where it reaches the program's window, before any
        // control has it.
        if (!watched->isWindowType()) return false;
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto *key = static_cast<QKeyEvent *>(event);
                altAlone_ = key->key() == Qt::Key_Alt && key->modifiers() == Qt::AltModifier;
                if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && canOpen()) {
                    open();
                    return true;
                }
                return false;
            }
            case QEvent::KeyRelease: {
                const auto *key = static_cast<QKeyEvent *>(event);
                if (key->key() != Qt::Key_Alt) return false;
                const bool wasAlone = altAlone_;
                altAlone_ = false;
                // Where the style lets the menu bar answer Alt in its own window, it
                // already has (its filter runs first) and canOpen() says no.
                if (wasAlone && canOpen()) {
                    open();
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
    bool canOpen() const {
        return main_->isVisible() && !QApplication::activePopupWidget() &&
               !QApplication::activeModalWidget() && !bar_->activeAction();
    }

    void open() {
        QWidget *from = QApplication::activeWindow();
        returnTo_ = from != main_ ? from : nullptr;
        BringBack(main_);
        // The bar's keyboard mode begins once the main window is active, so that Esc
        // leaves it with the focus in the main window; a window manager that never
        // activates it gets the menu after a moment all the same.
        if (main_->isActiveWindow()) {
            enterKeyboardMode();
        } else {
            pendingEntry_ = true;
            QTimer::singleShot(500, this, [this] {
                if (pendingEntry_) enterKeyboardMode();
            });
        }
    }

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
    }

    // The menu is left once no menu of it is open and no title is highlighted any more
    // (Esc, or a click elsewhere); an item that showed a window has made that window the
    // active one instead.
    void checkLeftSoon() {
        if (entering_) return;
        QTimer::singleShot(0, this, [this] {
            if (!returnTo_ || QApplication::activePopupWidget() || bar_->activeAction()) return;
            QPointer<QWidget> back = returnTo_;
            returnTo_ = nullptr;
            QWidget *awaited = AwaitedActivation();
            QWidget *active = QApplication::activeWindow();
            if (back->isVisible() && (active == main_ || active == back) &&
                (!awaited || awaited == main_ || awaited == back))
                BringBack(back);
        });
    }

    QWidget *main_;
    QMenuBar *bar_;
    QPointer<QWidget> returnTo_;
    bool altAlone_ = false;
    bool entering_ = false;
    bool pendingEntry_ = false;
};
}  // namespace

void ConnectKeyboardMenu(QWidget *mainWindow, QMenuBar *menuBar) {
    new KeyboardMenu(mainWindow, menuBar);
}
