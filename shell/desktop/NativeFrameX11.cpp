// SPDX-License-Identifier: GPL-3.0-or-later
// The frame hints on a toolkit with X11: properties and messages written through Qt's
// own X connection. The same build also runs natively on Wayland or offscreen, where
// there is no X connection and the window flags alone must do.
#include <qpa/qplatformnativeinterface.h>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "shell/desktop/NativeFrame.h"

namespace {
xcb_connection_t *X11Connection() {
    // Not on X11 (Wayland, offscreen): the flags alone must do.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Asked of the X server once per name: every showing asks for some of them again.
xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (const auto found = known.constFind(key); found != known.cend()) return *found;
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(key.size()), name), nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    known.insert(key, atom);
    return atom;
}

xcb_window_t RootOf(xcb_connection_t *connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A _NET_WM_STATE change for a mapped window goes to the window manager as a message.
void ChangeState(xcb_connection_t *connection, xcb_window_t window, bool add, xcb_atom_t state) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = add ? 1 : 0;
    message.data.data32[1] = state;
    message.data.data32[3] = 1;  // from an application
    xcb_send_event(connection, 0, RootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
}
}  // namespace

Qt::WindowType ToolWindowType() { return Qt::Window; }

void AskForCaptionAndCloseOnly(QWidget *window) {
    xcb_connection_t *connection = X11Connection();
    if (!connection) return;
    const auto id = xcb_window_t(window->winId());  // creates the native window now, unmapped
    const xcb_atom_t hintsAtom = Atom(connection, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE) return;
    // Qt always offers resizing and the window menu; the window managers that read the
    // Motif hints (xfwm4, IceWM) draw exactly what these say: functions move and close,
    // decorations border and title.
    enum : uint32_t { kFunctions = 1, kDecorations = 2 };
    enum : uint32_t { kMove = 4, kClose = 32 };
    enum : uint32_t { kBorder = 2, kTitle = 8 };
    const uint32_t hints[5] = {kFunctions | kDecorations, kMove | kClose, kBorder | kTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32, 5, hints);
    xcb_flush(connection);
}

void MoveFrameTo(QWidget *window, QPoint position, QMargins) { window->move(position); }

void KeepOffTaskBar(QWidget *window) {
    xcb_connection_t *connection = X11Connection();
    if (!connection) return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t stateAtom = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip[2] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // Unmapped, the window's own property is read by the window manager when it maps
    // the window; Qt keeps the states it finds there when it adds its own.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, stateAtom, XCB_ATOM_ATOM, 32, 2,
                        skip);
    xcb_flush(connection);
}

void Unshade(QWidget *window) {
    xcb_connection_t *connection = X11Connection();
    if (!connection || !window->testAttribute(Qt::WA_WState_Created)) return;
    ChangeState(connection, xcb_window_t(window->winId()), false,
                Atom(connection, "_NET_WM_STATE_SHADED"));
    xcb_flush(connection);
}

void Unminimise(QWidget *window) {
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        // A Wayland client cannot un-minimise itself; mapped anew, the window is
        // placed and focused by the compositor.
        window->hide();
        window->show();
    } else {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
}

namespace {
// The window manager writes a window's _NET_WM_STATE property whenever it rolls the
// window up or down (the toolkit asks the X server to report changes of its windows'
// properties).
class ShadeWatch : public QAbstractNativeEventFilter {
  public:
    explicit ShadeWatch(void (*rolledUp)(QWidget *)) : rolledUp_(rolledUp) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t") return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        xcb_connection_t *connection = X11Connection();
        if (!connection || change->state != XCB_PROPERTY_NEW_VALUE ||
            change->atom != Atom(connection, "_NET_WM_STATE"))
            return false;
        QWidget *window = QWidget::find(WId(change->window));
        if (window && window->isWindow() && Shaded(connection, change->window)) rolledUp_(window);
        return false;
    }

  private:
    static bool Shaded(xcb_connection_t *connection, xcb_window_t window) {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, Atom(connection, "_NET_WM_STATE"),
                             XCB_ATOM_ATOM, 0, 32),
            nullptr);
        if (!reply) return false;
        const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        const xcb_atom_t shaded = Atom(connection, "_NET_WM_STATE_SHADED");
        const bool found = std::find(states, states + count, shaded) != states + count;
        std::free(reply);
        return found;
    }

    void (*rolledUp_)(QWidget *);
};
}  // namespace

void FreshenRequestTime() {
    if (!X11Connection()) return;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!native || !screen) return;
    // The platform hands its functions out under one generic type; going through
    // void (*)() first is the cast the compiler accepts between function types.
    using SetTime = void (*)(QScreen *, xcb_timestamp_t);
    const auto setTime = reinterpret_cast<SetTime>(
        reinterpret_cast<void (*)()>(native->nativeResourceFunctionForScreen("setapptime")));
    if (!setTime) return;
    // A round trip to the X server, which answers with its present time.
    const auto now =
        xcb_timestamp_t(quintptr(native->nativeResourceForScreen("gettimestamp", screen)));
    if (now != XCB_CURRENT_TIME) setTime(screen, now);
}

void WatchRolledUp(void (*rolledUp)(QWidget *window)) {
    static bool watching = false;
    if (watching || !X11Connection()) return;
    watching = true;
    qApp->installNativeEventFilter(new ShadeWatch(rolledUp));
}

namespace {
// The X server tells the window with the keyboard focus when a grab takes the keyboard
// away from it (a focus-out of mode "grab"); the focus itself does not move.
class GrabWatch : public QAbstractNativeEventFilter {
  public:
    GrabWatch(QObject *owner, void (*taken)(QObject *)) : owner_(owner), taken_(taken) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (!owner_ || type != "xcb_generic_event_t") return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) == XCB_FOCUS_OUT &&
            static_cast<const xcb_focus_out_event_t *>(message)->mode == XCB_NOTIFY_MODE_GRAB)
            taken_(owner_);
        return false;
    }

  private:
    QPointer<QObject> owner_;
    void (*taken_)(QObject *);
};
}  // namespace

void WatchKeyboardTakenAway(QObject *owner, void (*taken)(QObject *owner)) {
    if (!X11Connection()) return;
    qApp->installNativeEventFilter(new GrabWatch(owner, taken));
}

bool HasKeyboardFocus(const QWidget *window) {
    xcb_connection_t *connection = X11Connection();
    if (!connection) return window->isActiveWindow();
    if (!window->testAttribute(Qt::WA_WState_Created)) return false;
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (!reply) return false;
    const bool focused = reply->focus == xcb_window_t(window->internalWinId());
    std::free(reply);
    return focused;
}

namespace {
// The root window's property of window ids, or nothing if the window manager keeps none.
std::optional<QList<xcb_window_t>> RootWindowList(xcb_connection_t *connection, const char *name) {
    const xcb_atom_t atom = Atom(connection, name);
    if (atom == XCB_ATOM_NONE) return std::nullopt;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, RootOf(connection), atom, XCB_ATOM_WINDOW, 0, 4096),
        nullptr);
    if (!reply) return std::nullopt;
    std::optional<QList<xcb_window_t>> windows;
    if (reply->type == XCB_ATOM_WINDOW && reply->format == 32) {
        const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
        windows.emplace(ids, ids + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return windows;
}
}  // namespace

bool WindowManagerCaughtUp(const QList<ExpectedClient> &windows) {
    xcb_connection_t *connection = X11Connection();
    if (!connection) return true;
    const auto managed = RootWindowList(connection, "_NET_CLIENT_LIST");
    if (!managed) return true;
    for (const ExpectedClient &client : windows)
        if (managed->contains(xcb_window_t(client.window)) != client.managed) return false;
    return true;
}

bool WindowManagerCountsActive(const QWidget *window) {
    xcb_connection_t *connection = X11Connection();
    if (!connection) return true;
    const auto active = RootWindowList(connection, "_NET_ACTIVE_WINDOW");
    if (!active || active->isEmpty()) return true;
    return window->testAttribute(Qt::WA_WState_Created) &&
           active->first() == xcb_window_t(window->internalWinId());
}

namespace {
// Every press of a mouse button on the X server, wherever it lands: the window manager
// takes the presses on its title bars and frames, which the program is never told of.
// The X input extension (version 2) sends "raw" presses to any client that asks, on a
// connection of its own here, so that nothing changes on the toolkit's. Its two requests
// are written out by hand, the build having no binding for the extension.
class ButtonPresses {
  public:
    ButtonPresses() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) return;
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection_, &kInput);
        if (!extension || !extension->present) return;
        opcode_ = extension->major_opcode;
        // Under a Wayland compositor (the X server is then XWayland, which older versions
        // do not name), the presses on title bars that the compositor draws itself never
        // reach the X server.
        const xcb_query_extension_reply_t *wayland =
            xcb_get_extension_data(connection_, &kXWayland);
        if ((wayland && wayland->present) || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) return;
        // The extension answers version 2 requests once a client has said it speaks them.
        struct {
            uint8_t major, minor;
            uint16_t length, majorVersion, minorVersion;
        } version{0, 0, 0, 2, 2};
        const unsigned sequence = Send(kQueryVersion, &version, sizeof version, false);
        if (void *reply = xcb_wait_for_reply(connection_, sequence, nullptr)) {
            std::free(reply);
        } else {
            return;
        }
        enum : uint16_t { kAllMasterDevices = 1 };
        enum : uint32_t { kRawButtonPressMask = 1u << kRawButtonPress };
        struct {
            uint8_t major, minor;
            uint16_t length;
            uint32_t window;
            uint16_t masks, pad;
            uint16_t device, maskLength;
            uint32_t mask;
        } select{0, 0, 0, RootOf(connection_), 1, 0, kAllMasterDevices, 1, kRawButtonPressMask};
        Send(kSelectEvents, &select, sizeof select, true);
        xcb_flush(connection_);
        working_ = true;
    }

    bool working() const { return working_; }

    // The presses so far, counted once the server has sent all of them (a round trip).
    unsigned long count() {
        if (!working_) return 0;
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_queued_event(connection_)) {
            const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
            if ((event->response_type & ~0x80) == XCB_GE_GENERIC && generic->extension == opcode_ &&
                generic->event_type == kRawButtonPress)
                ++presses_;
            std::free(event);
        }
        return presses_;
    }

  private:
    enum : uint8_t { kSelectEvents = 46, kQueryVersion = 47 };
    enum : uint16_t { kRawButtonPress = 15 };
    static inline xcb_extension_t kInput = {"XInputExtension", 0};
    static inline xcb_extension_t kXWayland = {"XWAYLAND", 0};

    unsigned Send(uint8_t request, void *body, size_t size, bool noReply) {
        iovec parts[4];
        parts[2].iov_base = body;
        parts[2].iov_len = size;
        parts[3].iov_base = nullptr;
        parts[3].iov_len = -size & 3;
        const xcb_protocol_request_t protocol = {2, &kInput, request, uint8_t(noReply ? 1 : 0)};
        return xcb_send_request(connection_, noReply ? 0 : XCB_REQUEST_CHECKED, parts + 2,
                                &protocol);
    }

    xcb_connection_t *connection_ = nullptr;
    uint8_t opcode_ = 0;
    bool working_ = false;
    unsigned long presses_ = 0;
};

ButtonPresses &Presses() {
    static ButtonPresses presses;
    return presses;
}
}  // namespace

bool SeesEveryButtonPress() { return X11Connection() && Presses().working(); }

unsigned long ButtonPressesSoFar() { return SeesEveryButtonPress() ? Presses().count() : 0; }

namespace {
// The window's parent, or nothing where the window is gone.
std::optional<xcb_window_t> ParentOf(xcb_connection_t *connection, xcb_window_t window) {
    xcb_query_tree_reply_t *reply =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (!reply) return std::nullopt;
    const xcb_window_t parent = reply->parent;
    std::free(reply);
    return parent;
}

// The window manager's frame of a client: its ancestor just below the root window (the
// client itself where the window manager does not reparent).
std::optional<xcb_window_t> FrameOf(xcb_connection_t *connection, xcb_window_t client) {
    const xcb_window_t root = RootOf(connection);
    xcb_window_t window = client;
    for (int depth = 0; depth < 8; ++depth) {
        const auto parent = ParentOf(connection, window);
        if (!parent || *parent == XCB_WINDOW_NONE) return std::nullopt;
        if (*parent == root) return window;
        window = *parent;
    }
    return std::nullopt;
}

std::optional<QSize> SizeOf(xcb_connection_t *connection, xcb_window_t window) {
    xcb_get_geometry_reply_t *reply =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!reply) return std::nullopt;
    const QSize size(reply->width, reply->height);
    std::free(reply);
    return size;
}

struct PointerPlace {
    xcb_window_t child;  // the child of the window it lies in, or none
    bool buttonDown;
};

// Where the pointer lies in `window`, or nothing where it is on another screen or the
// window is gone.
std::optional<PointerPlace> PointerIn(xcb_connection_t *connection, xcb_window_t window) {
    xcb_query_pointer_reply_t *reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, window), nullptr);
    if (!reply) return std::nullopt;
    constexpr uint16_t kButtons =
        XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    const std::optional<PointerPlace> place =
        reply->same_screen
            ? std::optional(PointerPlace{reply->child, (reply->mask & kButtons) != 0})
            : std::nullopt;
    std::free(reply);
    return place;
}
}  // namespace

bool PointerActivating(const QWidget *window) {
    xcb_connection_t *connection = X11Connection();
    if (!connection || !window || !window->testAttribute(Qt::WA_WState_Created)) return false;
    const auto client = xcb_window_t(window->internalWinId());
    const auto frame = FrameOf(connection, client);
    const auto onRoot = PointerIn(connection, RootOf(connection));
    if (!frame || !onRoot) return false;
    if (onRoot->child == XCB_WINDOW_NONE) {
        // Where the frame is no larger than the client (KWin under Wayland), the title bar
        // lies off every X window, and the X server, which knows the pointer's place only
        // over its windows, counts it over none there (though not always: coming straight
        // from another X window, the pointer may still be counted over that one).
        const auto frameSize = SizeOf(connection, *frame), clientSize = SizeOf(connection, client);
        return frameSize && clientSize && *frameSize == *clientSize;
    }
    if (onRoot->child != *frame) return false;
    if (onRoot->buttonDown) return true;
    // Down from the frame: on the frame's title bar or edge if it stops short of the client.
    xcb_window_t at = *frame;
    for (int depth = 0; depth < 8 && at != client; ++depth) {
        const auto place = PointerIn(connection, at);
        if (!place) return false;
        if (place->child == XCB_WINDOW_NONE) return true;
        at = place->child;
    }
    return false;
}
