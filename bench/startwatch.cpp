// Starts a program and watches it from outside, as an X11 client of its own:
// the time from fork/exec to the moment its window takes a given title (the
// watched programs set it during their first paint), the peak resident
// memory a little later, and optionally the CPU time it spends over an idle
// stretch after that. With --choose, a window of that title that comes first
// (a question before the main window) is answered with Return as soon as it
// has the focus, and the time between its appearing and the answer is left
// out of the start-up. Prints one line of key=value pairs.
//
//   bench_startwatch --title T [--choose T] [--rss-after MS] [--settle MS]
//                    [--idle MS] [--timeout MS] -- program [args...]
#include "proccpu.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string title;
    std::string choose;
    int rssAfterMs = 200;
    int settleMs = 0;
    int idleMs = 0;
    int timeoutMs = 30000;
    std::vector<char*> command;
};

[[noreturn]] void usage() {
    std::fprintf(stderr, "usage: bench_startwatch --title T [--choose T] [--rss-after MS] "
                         "[--settle MS] [--idle MS] [--timeout MS] -- program [args...]\n");
    std::exit(2);
}

Options parse(int argc, char* argv[]) {
    Options o;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            usage();
        const char* v = argv[++i];
        if (a == "--title")
            o.title = v;
        else if (a == "--choose")
            o.choose = v;
        else if (a == "--rss-after")
            o.rssAfterMs = std::atoi(v);
        else if (a == "--settle")
            o.settleMs = std::atoi(v);
        else if (a == "--idle")
            o.idleMs = std::atoi(v);
        else if (a == "--timeout")
            o.timeoutMs = std::atoi(v);
        else
            usage();
    }
    for (; i < argc; ++i)
        o.command.push_back(argv[i]);
    if (o.title.empty() || o.command.empty())
        usage();
    o.command.push_back(nullptr);
    return o;
}

class Watcher {
public:
    explicit Watcher(Display* d)
        : d_(d), wmName_(XInternAtom(d, "WM_NAME", False)),
          netWmName_(XInternAtom(d, "_NET_WM_NAME", False)),
          netWmPid_(XInternAtom(d, "_NET_WM_PID", False)) {}

    std::optional<std::string> text(Window w, Atom property) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d_, w, property, 0, 4096, False, AnyPropertyType, &type, &format,
                               &count, &after, &data) != Success ||
            data == nullptr)
            return std::nullopt;
        std::string s;
        if (format == 8)
            s.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        if (format != 8)
            return std::nullopt;
        return s;
    }

    // The pid a window names as its owner; 0 when it names none.
    long pid(Window w) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        long p = 0;
        if (XGetWindowProperty(d_, w, netWmPid_, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data != nullptr) {
            if (format == 32 && count == 1)
                p = *reinterpret_cast<long*>(data);
            XFree(data);
        }
        return p;
    }

    bool titled(Window w, const std::string& title, pid_t child) {
        const long owner = pid(w);
        if (owner != 0 && owner != child)
            return false;
        for (Atom a : {netWmName_, wmName_}) {
            if (const auto t = text(w, a); t && *t == title)
                return true;
        }
        return false;
    }

    bool isName(Atom a) const { return a == wmName_ || a == netWmName_; }

private:
    Display* d_;
    Atom wmName_;
    Atom netWmName_;
    Atom netWmPid_;
};

// A window can go between its CreateNotify and our reading of its properties (a program that
// ends early, a short-lived helper window); Xlib's default handler would end the watcher then.
int KeinAbbruch(Display*, XErrorEvent* e) {
    if (e->error_code != BadWindow)
        std::fprintf(stderr, "bench_startwatch: X error %d ignored\n", e->error_code);
    return 0;
}

// Whether the focus is in the window or in a window inside it.
bool focused(Display* d, Window w) {
    Window f = None;
    int revert = 0;
    XGetInputFocus(d, &f, &revert);
    while (f != None && f != PointerRoot) {
        if (f == w)
            return true;
        Window root = None, parent = None;
        Window* children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(d, f, &root, &parent, &children, &n))
            return false;
        if (children)
            XFree(children);
        if (parent == root)
            return false;
        f = parent;
    }
    return false;
}

// Waits until the window has the focus (at most a few seconds) and presses Return.
void answer(Display* d, Window w) {
    for (int i = 0; i < 400 && !focused(d, w); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const KeyCode k = XKeysymToKeycode(d, XK_Return);
    XTestFakeKeyEvent(d, k, True, CurrentTime);
    XTestFakeKeyEvent(d, k, False, CurrentTime);
    XFlush(d);
}

void stop(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[]) {
    const Options o = parse(argc, argv);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "bench_startwatch: no display\n");
        return 1;
    }
    XSetErrorHandler(KeinAbbruch);
    Watcher watcher(d);
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const auto t0 = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        execvp(o.command[0], o.command.data());
        std::perror("execvp");
        _exit(127);
    }

    std::optional<Clock::time_point> shown;
    // The question before the main window: when it came, and when it was answered.
    std::optional<Clock::time_point> asked, answered;
    Window question = None;
    const auto look = [&](Window w) {
        if (watcher.titled(w, o.title, child)) {
            shown = Clock::now();
        } else if (!o.choose.empty() && !asked && watcher.titled(w, o.choose, child)) {
            asked = Clock::now();
            question = w;
            answer(d, w);
            answered = Clock::now();
        }
    };
    // A question still there half a second after its answer (its list came later than the
    // key) is answered again.
    const auto again = [&] {
        XWindowAttributes a;
        if (!asked || shown || Clock::now() - *answered < std::chrono::milliseconds(500) ||
            !XGetWindowAttributes(d, question, &a) || a.map_state != IsViewable)
            return;
        answer(d, question);
        answered = Clock::now();
    };
    const auto deadline = t0 + std::chrono::milliseconds(o.timeoutMs);
    while (!shown && Clock::now() < deadline) {
        if (XPending(d) == 0) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, 50);
            if (XPending(d) == 0) {
                again();
                continue;
            }
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
            const Window w = e.xcreatewindow.window;
            XSelectInput(d, w, PropertyChangeMask);
            // The title may have been set before the selection took effect.
            look(w);
        } else if (e.type == PropertyNotify && e.xproperty.state == PropertyNewValue &&
                   watcher.isName(e.xproperty.atom)) {
            look(e.xproperty.window);
        }
    }
    if (!shown) {
        std::fprintf(stderr, "bench_startwatch: no window titled \"%s\" within %d ms\n",
                     o.title.c_str(), o.timeoutMs);
        stop(child);
        return 1;
    }
    double startMs = std::chrono::duration<double, std::milli>(*shown - t0).count();
    if (asked)
        startMs -= std::chrono::duration<double, std::milli>(*answered - *asked).count();

    std::this_thread::sleep_for(std::chrono::milliseconds(o.rssAfterMs));
    const long rss = PeakRssKb(child);
    std::printf("start_ms=%s rss_kb=%ld", Fixed(startMs, 2).c_str(), rss);
    if (asked)
        std::printf(
            " asked_ms=%s",
            Fixed(std::chrono::duration<double, std::milli>(*asked - t0).count(), 2).c_str());

    if (o.idleMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(o.settleMs));
        const double cpu0 = ProcessCpuSeconds(child);
        const auto w0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(o.idleMs));
        const double cpu1 = ProcessCpuSeconds(child);
        const double wall = std::chrono::duration<double>(Clock::now() - w0).count();
        std::printf(" idle_cpu_s=%s idle_wall_s=%s", Fixed(cpu1 - cpu0, 6).c_str(),
                    Fixed(wall, 3).c_str());
    }
    std::printf("\n");
    std::fflush(stdout);
    stop(child);
    XCloseDisplay(d);
    return 0;
}
