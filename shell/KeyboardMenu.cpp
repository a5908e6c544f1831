#include "shell/KeyboardMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "shell/WindowOrder.h"

namespace {
class KeyboardMenu : public QObject {
  public:
    KeyboardMenu(QWidget *mainWindow, QMenuBar *menuBar)
        : QObject(menuBar), main_(mainWindow), bar_(menuBar) {
        qApp->installEventFilter(this);
        for (QAction *action : bar_->actions())
            if (QMenu *menu = action->menu())
                connect(menu, &QMenu::aboutToHide, this, &KeyboardMenu::checkLeftSoon);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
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
        // The first title highlighted with its menu dropped down: arrows, Enter and Esc
        // work from here as in any menu.
        const QList<QAction *> titles = bar_->actions();
        if (!titles.isEmpty()) bar_->setActiveAction(titles.first());
    }

    // The menu is left once no menu of it is open any more (Esc, or a click elsewhere);
    // an item that showed a window has made that window the active one instead.
    void checkLeftSoon() {
        QTimer::singleShot(0, this, [this] {
            if (!returnTo_ || QApplication::activePopupWidget()) return;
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
};
}  // namespace

void ConnectKeyboardMenu(QWidget *mainWindow, QMenuBar *menuBar) {
    new KeyboardMenu(mainWindow, menuBar);
}
