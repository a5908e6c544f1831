// SPDX-License-Identifier: GPL-3.0-or-later
// launch-probe [--settle-ms N] PROGRAM [ARGS...]
// Starts PROGRAM and waits, without polling, for the X server to report its first
// window mapped and viewable, and then the first pixels the program puts into it (the
// server's damage report: a Qt window has no background of its own, so nothing but the
// program's painting damages it); prints the times from launch to both, and the
// process's peak resident memory (VmHWM) and proportional set (Pss) once it has gone
// idle; then ends it.
// Output, one line: "ms=<launch to viewable> paint_ms=<launch to first paint>
// hwm_kib=<VmHWM> pss_kib=<Pss>".
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>

extern char **environ;

namespace {
double NowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// A window may vanish between its event and our question about it; that is no error.
int IgnoreErrors(Display *, XErrorEvent *) { return 0; }

long WindowPid(Display *dpy, Window w) {
    static const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = *reinterpret_cast<long *>(data);
    if (data) XFree(data);
    return pid;
}

bool Viewable(Display *dpy, Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable;
}

// One field of /proc/PID/status, in kB, or -1.
long StatusKib(pid_t pid, const char *field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return -1;
}

// The proportional set size of the process, in kB, or -1.
long PssKib(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, 4, "Pss:") == 0) return std::atol(line.c_str() + 4);
    return -1;
}

// CPU time used so far (user + system, in clock ticks).
long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    // After ")": state is field 3; utime and stime are fields 14 and 15.
    const char *p = text.c_str() + close + 2;
    long utime = 0, stime = 0;
    std::sscanf(p, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime, &stime);
    return utime + stime;
}

void SleepMs(int ms) {
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
}
}  // namespace

int main(int argc, char **argv) {
    int settleMs = 300;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--settle-ms") == 0) {
        settleMs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--settle-ms N] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "launch-probe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "launch-probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    // Every new top-level window is announced to us, before it can be mapped.
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = NowMs();
    pid_t child;
    if (posix_spawn(&child, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
        std::perror("launch-probe: spawn");
        return 2;
    }

    // Windows made by anyone since the launch; ours is the one that carries the
    // child's pid when it becomes viewable (its own map and its frame's map both count).
    std::set<Window> candidates;
    std::map<Window, Damage> damages;
    Window ours = None;
    double mappedAt = -1, paintedAt = -1;
    const auto check = [&] {
        for (Window w : candidates)
            if (Viewable(dpy, w) && WindowPid(dpy, w) == child) {
                ours = w;
                return true;
            }
        return false;
    };
    pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
    while (mappedAt < 0 || paintedAt < 0) {
        if (!XPending(dpy)) {
            if (poll(&fd, 1, 20000) <= 0) {  // blocks; a timeout means the program failed
                std::fprintf(stderr, "launch-probe: no window within 20 s\n");
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
                return 1;
            }
            continue;
        }
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (ev.type == CreateNotify && ev.xcreatewindow.parent == root) {
            const Window w = ev.xcreatewindow.window;
            XSelectInput(dpy, w, StructureNotifyMask);
            // Watched from its birth, so that no painting can come before the watch.
            damages[w] = XDamageCreate(dpy, w, XDamageReportNonEmpty);
            candidates.insert(w);
            if (mappedAt < 0 && check()) mappedAt = NowMs();  // mapped before we were listening
        } else if (ev.type == MapNotify) {
            if (mappedAt < 0 && check()) mappedAt = NowMs();
        } else if (ev.type == damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(ev);
            if (mappedAt < 0 && check()) mappedAt = NowMs();
            if (damage.drawable == ours && mappedAt >= 0) paintedAt = NowMs();
            XDamageSubtract(dpy, damage.damage, None, None);  // report the next painting too
        } else if (ev.type == DestroyNotify) {
            candidates.erase(ev.xdestroywindow.window);
        }
    }

    // Idle: the process has used no CPU over a tenth of a second.
    SleepMs(settleMs);
    for (long before = CpuTicks(child), i = 0; i < 50; ++i) {
        SleepMs(100);
        const long now = CpuTicks(child);
        if (now == before) break;
        before = now;
    }
    const long hwm = StatusKib(child, "VmHWM");
    const long pss = PssKib(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(dpy);
    std::printf("ms=%.3f paint_ms=%.3f hwm_kib=%ld pss_kib=%ld\n", mappedAt - start,
                paintedAt - start, hwm, pss);
    return 0;
}
