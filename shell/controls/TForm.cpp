// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/TForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "shell/controls/TLabel.h"
#include "shell/controls/WindowFocus.h"
#include "shell/desktop/KeyboardMenu.h"
#include "shell/desktop/NativeFrame.h"
#include "shell/desktop/ProgramEnd.h"
#include "shell/desktop/WindowOrder.h"
#include "shell/look/ClassicLook.h"
#include "shell/look/PictureCatalogue.h"
#include "shell/look/TextStyles.h"

namespace {
TForm *mainForm = nullptr;
bool ending = false;

// Rolled up, a window with a fixed frame (and the error box) shows its title bar only,
// and showing it again from its menu item or choice may do nothing: it is unrolled at
// once. The sizeable window's normal frame may roll up as any other window's.
void UnrollAtOnce(QWidget *window) {
    const auto *form = qobject_cast<const TForm *>(window);
    if (!form || form->design().border != TForm::Border::Sizeable) Unshade(window);
}

QIcon ProgramIcon() { return QIcon(QPixmap::fromImage(RasterPicture(PictureName::Icon))); }

// A tool window's frame shows no icon. A window without one is given one by some window
// managers (openbox its own; KWin the program's, found through the desktop entry), so
// the tool windows carry an icon with nothing in it.
QIcon BlankIcon() {
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

// Frame sizes seen on windows already shown, so that a window shown for the first
// time is centred by its outer size straight away.
QMargins &KnownFrame(TForm::Border border) {
    static QMargins tool, sizeable;
    return border == TForm::Border::Sizeable ? sizeable : tool;
}

void FillWith(QWidget *widget, const QColor &colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
}  // namespace

TForm::TForm(const Design &design) : QWidget(nullptr), design_(design), client_(this) {
    setWindowTitle(design.caption);
    FillWith(this, design.background);
    switch (design.border) {
        case Border::Tool:
            setWindowFlags(ToolWindowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
            setWindowIcon(BlankIcon());
            setFixedSize(design.size);
            break;
        case Border::Main:
            setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
            // The program's one task-bar window carries its icon; the other tool
            // windows show none.
            setWindowIcon(ProgramIcon());
            setFixedSize(design.size);
            break;
        case Border::Sizeable:
            setWindowFlags(Qt::Window);
            setWindowIcon(ProgramIcon());
            resize(design.size);
            break;
    }
}

QMenuBar *TForm::addMenuBar() {
    menuBar_ = new QMenuBar(this);
    // The system's font, every property of it set, so that nothing of the window's own
    // font (its face, size or font merging) passes to the bar.
    QFont systemFont = QApplication::font();
    systemFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar_->setFont(systemFont);
    // Nor its background colour: the bar and its drop-downs keep the standard colours.
    UseStandardColours(menuBar_);
    menuBar_->setAutoFillBackground(true);  // the style leaves the bar's empty end unpainted
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    FillWith(client_, design_.background);
    return menuBar_;
}

void TForm::ensureSized() {
    if (sized_) return;
    sized_ = true;
    // The window's default font goes to its edit boxes, lists and radio buttons only
    // now, so that building a window loads no face for them.
    setFont(WindowDefaultFont());
    if (menuBar_) fitMenuBar();
}

void TForm::ensureArranged() {
    if (arranged_) return;
    arranged_ = true;
    ensureSized();
    for (TLabel *label : findChildren<TLabel *>()) label->layOut();
    arrange();
}

void TForm::fitMenuBar() {
    const int barHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, design_.size.width(), barHeight);
    client_->setGeometry(0, barHeight, design_.size.width(), design_.size.height());
    setFixedSize(design_.size.width(), design_.size.height() + barHeight);
}

void TForm::makeScrollable(QSize extent) {
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    UseStandardColours(scrollArea_);  // for its scroll bars; the viewport is filled below
    scrollArea_->setWidgetResizable(false);
    FillWith(scrollArea_->viewport(), design_.background);
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(extent);
    FillWith(client_, design_.background);
    scrollArea_->setWidget(client_);
    scrollArea_->setGeometry(rect());
}

QPoint TForm::CentredPosition(QSize desktop, QSize outer) {
    return {std::max(0, (desktop.width() - outer.width()) / 2),
            std::max(0, (desktop.height() - outer.height()) / 2)};
}

QPoint TForm::KeptOnWorkArea(QRect outer, QRect workArea) {
    if (workArea.isEmpty()) return outer.topLeft();
    const int x = std::min(outer.left(), workArea.right() + 1 - outer.width());
    const int y = std::min(outer.top(), workArea.bottom() + 1 - outer.height());
    return {std::max(x, workArea.left()), std::max(y, workArea.top())};
}

void TForm::applyPlacement() {
    const QMargins frame = assumedFrame_;
    const QScreen *screen = QGuiApplication::primaryScreen();
    QRect workArea = screen ? screen->availableVirtualGeometry() : QRect();
    // At a fractional scale the frame's size in scaled units is rounded, and a window set
    // against an edge could reach a device pixel past it: it keeps one unit off.
    if (screen && screen->devicePixelRatio() != std::floor(screen->devicePixelRatio()))
        workArea.adjust(1, 1, -1, -1);
    QSize outer = size().grownBy(frame);
    if (design_.border == Border::Sizeable) {
        // The stored size is the outer size, frame included; on a work area too small
        // for it the window is made smaller, and its scroll bars reach the rest.
        outer = workArea.isEmpty() ? design_.size : design_.size.boundedTo(workArea.size());
        resize(outer.shrunkBy(frame));
    }
    QPoint position = design_.storedPosition;
    if (design_.placement == Placement::Centred) {
        const QSize desktop = screen ? screen->virtualGeometry().size() : QSize();
        position = CentredPosition(desktop, outer);
    }
    // A window's position is that of its outer frame.
    MoveFrameTo(this, KeptOnWorkArea(QRect(position, outer), workArea), frame);
}

void TForm::placeAtFirstShowing() {
    assumedFrame_ = KnownFrame(design_.border);
    applyPlacement();
    placementPending_ = true;
}

void TForm::learnFrame() {
    const QRect outer = frameGeometry(), inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame.isNull()) return;
    KnownFrame(design_.border) = frame;
    placementPending_ = false;
    if (frame != assumedFrame_) {
        assumedFrame_ = frame;
        applyPlacement();
    }
}

bool TForm::event(QEvent *event) {
    // Sent before the window is mapped: the last moment to ask for the window's states.
    if (event->type() == QEvent::Show && this != mainForm) KeepOffTaskBar(this);
    const bool handled = QWidget::event(event);
    // Shown some other way than by Show (which arranges the window itself, just after).
    if (event->type() == QEvent::Show && !showing_) ensureArranged();
    // The window manager tells the frame's size only once the window is mapped; a
    // browser page lays the frame out only after the Show event, so it is asked once
    // more when the events of the showing are over.
    if (placementPending_ && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
         event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)) {
        learnFrame();
        if (placementPending_ && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                if (placementPending_ && isVisible()) learnFrame();
            });
    }
    if (event->type() == QEvent::Resize && scrollArea_) scrollArea_->setGeometry(rect());
    // A tool window has no task-bar entry, and its menu item or choice may do nothing
    // while it is open: minimised by a window manager that offers it anyway, it would be
    // lost to the pupil, so it comes straight back.
    if (event->type() == QEvent::WindowStateChange && design_.border == Border::Tool &&
        isMinimized())
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && isMinimized()) BringBack(this);
        });
    // The toolkit gives the focus to the window's control after this event; a window
    // with no control to take it takes the focus itself, so that a screen reader hears
    // of the window however it became active (also by the reader's own keys, whose
    // window activation it does not announce).
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, &TForm::takeFocusIfNothingElse, Qt::QueuedConnection);
    // Put away while the pupil works in it: the window under it takes over, not the one
    // the window manager would pick. (Qt forgets the active window while hiding it, so
    // closeEvent notes it first.)
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        if (closingActive_ && !ending) ActivateNextAfter(this);
        closingActive_ = false;
    }
    return handled;
}

void TForm::takeFocusIfNothingElse() {
    if (!isActiveWindow() || QApplication::activePopupWidget()) return;
    if (!focusWidget()) setFocus(Qt::ActiveWindowFocusReason);
    // Activated for its menu bar, the main window hands the focus to the bar at once:
    // readers hear the menu, not the window first.
    if (OpeningKeyboardMenu()) return;
    // The scroll area of a sizeable window takes the focus for its keys; the window has
    // nothing else that does.
    const QWidget *focus = QApplication::focusWidget();
    if (focus == this || (scrollArea_ && focus == scrollArea_)) TellReadersWindowHasFocus(this);
}

void TForm::closeEvent(QCloseEvent *event) {
    event->accept();
    closingActive_ = isActiveWindow();
    if (this == mainForm) {
        ending = true;
        // Ends the program at once: every window goes with it and nothing is asked.
        for (QWidget *window : QApplication::topLevelWidgets()) window->hide();
        EndProgram();
    }
}

void Show(TForm *form) {
    if (!form->isVisible()) {
        form->ensureSized();  // placing needs the window's final size
        if (!form->shownBefore_) {
            form->placeAtFirstShowing();
            if (form->design_.border != TForm::Border::Sizeable) AskForCaptionAndCloseOnly(form);
        }
        form->shownBefore_ = true;
        form->showing_ = true;
        ShowAsWindow(form);  // the request to map goes to the window system here
        form->showing_ = false;
        // What only the first paint needs (a window not readied ahead: the main window
        // at start-up) is measured while the window system maps the window.
        form->ensureArranged();
    }
    BringBack(form);
}

void Close(TForm *form) { form->close(); }

void SetMainForm(TForm *form) {
    mainForm = form;
    ending = false;
    FollowWindowOrder();
    WatchRolledUp(&UnrollAtOnce);
    if (form->menuBar_) ConnectKeyboardMenu(form, form->menuBar_);
}
