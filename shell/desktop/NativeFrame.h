// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program asks the window manager for, beyond what Qt's window flags can say:
// X11 hints for the window managers that read them, window styles on Windows; nothing
// elsewhere. One source file per platform, chosen by the build (NativeFrameX11.cpp,
// NativeFrameWindows.cpp, NativeFrameNone.cpp).
#include <QtCore/qnamespace.h>

#include <QList>

class QMargins;
class QObject;
class QPoint;
class QWidget;

// The window type of a tool window. A tool window stacks as any other does (the main
// window may come over it). On X11 that takes an ordinary top-level window, transient
// for none: window managers keep a utility or dialog window of the same program above
// the others. On Windows the tool type gives the small caption and no task-bar entry,
// and owned by no window it stacks as any other.
Qt::WindowType ToolWindowType();

// A fixed-size window with a caption and a close box only: no minimise or maximise
// box, no window-menu icon, no resizing. On Windows a tool window gets the small tool
// caption and no task-bar entry; a plain window (the main one) gets the same small
// caption and stays on the task bar. Call before the window is first shown.
void AskForCaptionAndCloseOnly(QWidget *window);

// Keeps the window off the task bar and the pager: the main window alone has an entry.
// The window manager forgets the request whenever a window is hidden, so it is asked
// again before every showing, while the window is still unmapped.
void KeepOffTaskBar(QWidget *window);

// Puts the window's outer frame at `position`; `frame` is the frame it is expected to
// get (null while none is known). A window manager puts the frame where it is asked,
// and so does Windows; in a browser page Qt 6.5 and later take the position for the
// client area's while they know no frame yet (before the window's first showing), so
// they are given that.
void MoveFrameTo(QWidget *window, QPoint position, QMargins frame);

// Asks the window manager to unroll a window that the pupil rolled up (shaded).
void Unshade(QWidget *window);

// Restores a minimised window, keeping a maximised one maximised.
void Unminimise(QWidget *window);

// Brings the time that the program's next activation request carries up to the X
// server's present. The toolkit sends the time of the last event it handled, which on a
// slow machine lies behind the pupil's latest key or click; a window manager that
// refuses requests older than the pupil's latest input (GNOME's) would refuse it.
void FreshenRequestTime();

// Calls `rolledUp` whenever the window manager rolls one of the program's windows up
// into its title bar (shades it), by its frame's button or on request. Where nothing
// can roll a window up, it is never called.
void WatchRolledUp(void (*rolledUp)(QWidget *window));

// Calls `taken` whenever another program (the window manager, for a shortcut such as
// Alt+F4) takes the keyboard for a moment: a key pressed then never reaches the program.
void WatchKeyboardTakenAway(QObject *owner, void (*taken)(QObject *owner));

// Whether the X server has given the window the keyboard focus (the toolkit may count a
// window active before the window manager has made it so). True where there is no X.
bool HasKeyboardFocus(const QWidget *window);

// A window of the program as the window manager should list it once it has dealt with
// everything the program asked: a window on screen (minimised or not) is managed, a
// hidden or destroyed one is not.
struct ExpectedClient {
    unsigned long window;
    bool managed;
};

// Whether the window manager has caught up with the program's showing and hiding of
// these windows (read from its list of managed windows). True where it keeps no such list.
bool WindowManagerCaughtUp(const QList<ExpectedClient> &windows);

// Whether the window manager names the window as the active one. True where it names none.
bool WindowManagerCountsActive(const QWidget *window);

// Whether the program learns of every press of a mouse button on the screen, also on the
// window manager's title bars and frames, which it is not told of otherwise: on X11, not
// under a Wayland compositor (which draws the title bars itself) nor elsewhere.
bool SeesEveryButtonPress();

// How many times a mouse button has been pressed anywhere on the screen since the
// program first asked; always 0 where SeesEveryButtonPress() is false.
unsigned long ButtonPressesSoFar();

// Whether the X server shows the pointer as it is when a click of the pupil's has just
// activated the window: a button held down over the window or over the window manager's
// frame of it, or, where the compositor draws the title bars itself and gives the X
// server no window of them (the frame no larger than the window), over no X window at
// all. False where there is no X.
bool PointerActivating(const QWidget *window);
