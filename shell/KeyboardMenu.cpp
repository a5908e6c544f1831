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
        bar_->installEventFilter(this);
        for (QAction *action : bar_->actions())
            if (QMenu *menu = action->menu())
                connect(menu, &QMenu::aboutToHide, this, &KeyboardMenu::checkLeftSoon);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == bar_) {
            if (event->type() == QEvent::FocusOut) checkLeftSoon();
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
                // In the main window the menu bar itself answers Alt.
                if (wasAlone && canOpen() && QApplication::activeWindow() != main_) {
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
        // The menu bar enters its keyboard mode as it does on a lone Alt in its window:
        // the first title highlighted, no menu dropped down.
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(main_, &override);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(main_, &release);
        if (!bar_->activeAction()) {
            // A style without keyboard navigation of the bar: drop the first menu down.
            const QList<QAction *> titles = bar_->actions();
            if (!titles.isEmpty()) bar_->setActiveAction(titles.first());
        }
    }

    // The menu is left when no menu is open and the bar has neither the focus nor a
    // highlighted title; a chosen item that showed a window has made that one active.
    void checkLeftSoon() {
        QTimer::singleShot(0, this, [this] {
            if (!returnTo_ || QApplication::activePopupWidget() || bar_->hasFocus() ||
                bar_->activeAction())
                return;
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
