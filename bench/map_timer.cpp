// map-timer <program> [arguments...]
// Starts the program and prints the milliseconds from its start until its first top-level
// window maps, then ends it. Polling tools such as xdotool --sync are far too coarse for this.
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// True for a window that a window manager would frame: not a menu, tooltip or drag image.
bool topLevel(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && !attributes.override_redirect;
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map-timer <program> [arguments...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map-timer: no X display\n");
        return 1;
    }
    // Listening before the program starts, so no map can be missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    if (child < 0)
        return 1;

    int status = 0;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && topLevel(display, event.xmap.window)) {
                std::printf("%.1f\n", nowMs() - start);
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                XCloseDisplay(display);
                return 0;
            }
        }
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "map-timer: %s ended before any window mapped\n", argv[1]);
            return 1;
        }
        // Waits on the X connection, waking now and then to see whether the program has ended.
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        timeval tick{0, 50000};
        select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &tick);
    }
}
