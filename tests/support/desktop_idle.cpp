// SPDX-License-Identifier: GPL-3.0-or-later
// Returns once the desktop has done everything asked of it so far: the X server has
// handled every request, the window manager every event before this call, and each
// program that owns one of the given windows every X event before it (so the program
// has handled every click and key sent before, and the server has drawn what it drew).
// Used by the desktop checks to tell "nothing happened" from "not yet".
//
// desktop-idle [--rounds N] [--without-window-manager] [WINDOW...]
//   (WINDOW as a number, 0x... or decimal; --without-window-manager asks the programs
//   alone, for a window manager held stopped)
//   exit 0 once idle, 1 if an answer took longer than the limit (10 s each), 2 on misuse
//
// The window manager is asked through a window of this tool's own, never shown: a
// request to resize it goes to the window manager, which hands it back to the X server
// only when it comes to it in its queue. A program is asked with _NET_WM_PING, which
// the toolkit answers from the thread that handles its events. One round is both asks;
// each answer may start more work (a program answering the window manager), so several
// rounds are made, 3 unless told.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
constexpr int kLimitMs = 10000;

long long NowMs() {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// Waits for an event that `wanted` accepts, dropping the others; 0 on the time limit.
bool AwaitEvent(Display *display, bool (*wanted)(const XEvent *, const void *), const void *what) {
    const long long deadline = NowMs() + kLimitMs;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (wanted(&event, what)) return true;
        }
        const long long left = deadline - NowMs();
        if (left <= 0) return false;
        pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, int(left));
    }
}

bool IsConfigureOf(const XEvent *event, const void *window) {
    return event->type == ConfigureNotify &&
           event->xconfigure.window == *static_cast<const Window *>(window);
}

struct Ping {
    Atom protocols, ping;
    Window window;
    long stamp;
};

bool IsPongOf(const XEvent *event, const void *ping) {
    const auto *p = static_cast<const Ping *>(ping);
    return event->type == ClientMessage && event->xclient.message_type == p->protocols &&
           Atom(event->xclient.data.l[0]) == p->ping && event->xclient.data.l[1] == p->stamp &&
           Window(event->xclient.data.l[2]) == p->window;
}
}  // namespace

int main(int argc, char **argv) {
    int rounds = 3, first = 1;
    bool askWindowManager = true;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        if (std::strcmp(argv[first], "--rounds") == 0 && first + 1 < argc)
            rounds = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--without-window-manager") == 0)
            askWindowManager = false;
        else
            rounds = 0;  // misuse
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display || rounds < 1) {
        std::fprintf(stderr,
                     "usage: DISPLAY=... %s [--rounds N] [--without-window-manager] [WINDOW...]\n",
                     argv[0]);
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // The answers to pings come back to the root window (as structure events, from Qt).
    XSelectInput(display, root, StructureNotifyMask);
    XSetWindowAttributes attributes{};
    attributes.event_mask = StructureNotifyMask;
    const Window probe = XCreateWindow(display, root, -100, -100, 1, 1, 0, CopyFromParent,
                                       InputOutput, CopyFromParent, CWEventMask, &attributes);
    Ping ping = {XInternAtom(display, "WM_PROTOCOLS", False),
                 XInternAtom(display, "_NET_WM_PING", False), 0, 0};
    for (int round = 0; round < rounds; ++round) {
        if (askWindowManager) {
            XResizeWindow(display, probe, 1 + (round + 1) % 2, 1);
            XFlush(display);
            if (!AwaitEvent(display, IsConfigureOf, &probe)) {
                std::fprintf(stderr, "desktop-idle: the window manager did not answer\n");
                return 1;
            }
        }
        for (int i = first; i < argc; ++i) {
            ping.window = Window(std::strtoul(argv[i], nullptr, 0));
            ping.stamp = 1000 * round + i;
            XEvent message{};
            message.xclient.type = ClientMessage;
            message.xclient.window = ping.window;
            message.xclient.message_type = ping.protocols;
            message.xclient.format = 32;
            message.xclient.data.l[0] = long(ping.ping);
            message.xclient.data.l[1] = ping.stamp;  // the time field, here a serial
            message.xclient.data.l[2] = long(ping.window);
            XSendEvent(display, ping.window, False, NoEventMask, &message);
            XFlush(display);
            if (!AwaitEvent(display, IsPongOf, &ping)) {
                std::fprintf(stderr, "desktop-idle: window 0x%lx did not answer\n", ping.window);
                return 1;
            }
        }
    }
    XCloseDisplay(display);
    return 0;
}
