// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every window of the program. A window is built once, hidden, and is
// only ever shown and hidden (see Show and Close); it keeps everything in it between
// showings. Only its first showing places it: centred on the whole desktop, or at
// its stored position, and moved onto the work area where it would not lie wholly
// on it (a small screen at a large scale); a sizeable window is also made smaller.
#include <QColor>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QMenuBar;
class QScrollArea;

class TForm : public QWidget {
    Q_OBJECT
  public:
    enum class Placement { Centred, StoredPosition };
    enum class Border {
        Tool,      // narrow title bar with the caption and a close box; fixed size
        Main,      // like Tool, but the program's one task-bar window, with its icon
        Sizeable,  // normal frame with the icon, minimise, maximise and close boxes
    };
    struct Design {
        QString caption;
        QSize size;             // client size; for a sizeable window the outer size
        QPoint storedPosition;  // outer top-left on the screen
        Placement placement = Placement::Centred;
        Border border = Border::Tool;
        QColor background;
    };

    explicit TForm(const Design &design);

    // Where the window's controls live: the client area below the title bar (and
    // below the menu bar, if the window has one).
    QWidget *client() const { return client_; }
    const Design &design() const { return design_; }
    bool shownBefore() const { return shownBefore_; }

    // Measures what the window shows and sets what depends on it (the menu bar's
    // height, the sizes of labels, the places of controls set by measuring), once:
    // before the window is first shown, or earlier where the window set readies it.
    void ensureArranged();

    // Where a window of `outer` size is centred on a desktop of `desktop` size.
    static QPoint CentredPosition(QSize desktop, QSize outer);
    // Where the outer frame `outer` goes so that it lies on `workArea`: unmoved where it
    // does, otherwise moved in as little as needed; one larger than the area keeps its
    // title bar and close box on it (its left and top at the area's).
    static QPoint KeptOnWorkArea(QRect outer, QRect workArea);

  protected:
    // Puts a menu bar above the client area; the client keeps its size. The window
    // grows by the bar's height when it is arranged.
    QMenuBar *addMenuBar();
    // Sets the controls whose places follow from measured text; called once, by
    // ensureArranged, after the menu bar is fitted and every label is laid out.
    virtual void arrange() {}
    // Puts the client area into a scroll area: scroll bars appear while the window is
    // smaller than `extent`, and no control ever moves when the window is resized.
    void makeScrollable(QSize extent);
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

  private:
    friend void Show(TForm *form);
    friend void SetMainForm(TForm *form);
    void placeAtFirstShowing();
    void applyPlacement();
    // Once the window system tells the frame's size, places the window again if it
    // differs from the one assumed.
    void learnFrame();
    void fitMenuBar();
    // Gives the window its final size (the menu bar fitted), once; ensureArranged does
    // the rest, which only the window's painting needs.
    void ensureSized();
    // At the first activation of a window with no control that takes the focus, the
    // window itself takes it (and so it does at each later activation).
    void takeFocusIfNothingElse();

    Design design_;
    QWidget *client_;
    QScrollArea *scrollArea_ = nullptr;
    QMenuBar *menuBar_ = nullptr;
    bool shownBefore_ = false;
    bool placementPending_ = false;
    bool arranged_ = false;
    bool sized_ = false;
    bool showing_ = false;  // within Show's call that makes the window visible
    bool closingActive_ = false;
    QMargins assumedFrame_;
};

// Makes the window visible (placing it at its first showing), raises it above the
// program's other windows and makes it active; a window that the window manager
// minimised is restored. Showing a visible window only raises and activates it.
void Show(TForm *form);
// Hides the window; closing the main window ends the program. If the window was the
// active one, the program's window used before it becomes active.
void Close(TForm *form);
// Marks the window whose closing ends the program.
void SetMainForm(TForm *form);
