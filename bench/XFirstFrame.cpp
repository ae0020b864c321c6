// tavelin-x-first-frame: measures a program's start-up from outside, at the
// X server. It starts the program and waits for the first drawing into a
// top-level window whose title contains TITLE: a window is drawn into only
// once it is mapped, and the program's windows have no background of the
// server's own, so that drawing is the program's first frame. It then prints
//   first-frame-us=<microseconds since it started the program> peak-kib=<peak resident set>
// and ends the program.
// Usage: tavelin-x-first-frame TITLE FOLDER PROGRAM [ARGUMENTS...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

// A window may go between its event and our question about it.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

std::string titleOf(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const auto& [property, type] : {std::pair{netName, utf8}, {XA_WM_NAME, AnyPropertyType}}) {
        Atom actual = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format,
                               &count, &after, &data) == Success &&
            data != nullptr) {
            std::string title(reinterpret_cast<char*>(data), count);
            XFree(data);
            if (!title.empty()) return title;
        }
    }
    return {};
}

long peakKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE FOLDER PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "%s: the X server has no DAMAGE extension\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    // Every top-level window is created as a child of the root, before a
    // window manager takes it into a frame of its own.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(argv[2]) != 0) _exit(127);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(argv[3], argv + 3);
        _exit(127);
    }

    // The titles as they are set: a window may be gone by the time its drawing is read.
    std::map<Window, std::string> titles;
    const int connection = ConnectionNumber(display);
    while (true) {
        while (XPending(display) == 0) {
            if (waitpid(child, nullptr, WNOHANG) == child) {
                std::fprintf(stderr, "%s: %s ended before its first frame\n", argv[0], argv[3]);
                return 1;
            }
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(connection, &readable);
            timeval tick{0, 20000};
            select(connection + 1, &readable, nullptr, nullptr, &tick);
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify &&
            event.xcreatewindow.parent == DefaultRootWindow(display)) {
            const Window window = event.xcreatewindow.window;
            XSelectInput(display, window, PropertyChangeMask);
            XDamageCreate(display, window, XDamageReportNonEmpty);
            titles[window] = titleOf(display, window);
        } else if (event.type == PropertyNotify && titles.count(event.xproperty.window) != 0) {
            titles[event.xproperty.window] = titleOf(display, event.xproperty.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& drawn = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (titles[drawn.drawable].find(wanted) != std::string::npos) {
                const auto now = std::chrono::steady_clock::now();
                const long peak = peakKib(child);
                std::printf("first-frame-us=%lld peak-kib=%ld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::microseconds>(now - started)
                                    .count()),
                            peak);
                std::fflush(stdout);
                kill(child, SIGTERM);
                waitpid(child, nullptr, 0);
                return 0;
            }
            // Reported again at the next drawing once this one is taken off.
            XDamageSubtract(display, drawn.damage, None, None);
        }
    }
}
