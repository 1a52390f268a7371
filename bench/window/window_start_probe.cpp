// How long a program takes to show its window: starts the command given and
// prints the milliseconds from the start until the first pixels of its first
// mapped top-level window reach the X server (the first damage the DAMAGE
// extension reports on it), with the window's size. Then ends the program.
// Meant for a bare X server (Xvfb) without a window manager, which would
// reparent the window.
//
//   window_start_probe COMMAND [ARG ...]
//   prints: shown_ms WIDTH HEIGHT
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <spawn.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

extern char** environ;

namespace {

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Waits until untilMs for an event; false when none came.
bool NextEvent(Display* display, XEvent* event, double untilMs) {
  while (XPending(display) == 0) {
    const double left = untilMs - NowMs();
    if (left <= 0) {
      return false;
    }
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(ConnectionNumber(display), &readable);
    timeval wait{static_cast<time_t>(left / 1000), static_cast<suseconds_t>(left) % 1000 * 1000};
    select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &wait);
  }
  XNextEvent(display, event);
  return true;
}

// A window that cannot carry a damage record (an input-only one) is simply
// not watched; no X error ends the probe.
int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_start_probe COMMAND [ARG ...]\n");
    return 2;
  }
  // A server on one busy processor may still be seeing off the last
  // program and refuse a moment: asked again for up to two seconds.
  Display* display = XOpenDisplay(nullptr);
  for (int tries = 0; display == nullptr && tries < 40; ++tries) {
    const timespec pause{0, 50'000'000};
    nanosleep(&pause, nullptr);
    display = XOpenDisplay(nullptr);
  }
  int damageEvents = 0;
  int damageErrors = 0;
  if (display == nullptr || !XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
    std::fprintf(stderr, "window_start_probe: no X display with the DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreError);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = NowMs();
  pid_t child = 0;
  if (posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
    std::fprintf(stderr, "window_start_probe: cannot start %s\n", argv[1]);
    return 2;
  }
  // Every new top-level window is watched from its creation, so that no
  // drawing after its mapping can slip past.
  std::set<Window> mapped;
  double shown = -1;
  int width = 0;
  int height = 0;
  XEvent event;
  // In steps, so that a program that ends without a window is noticed.
  bool ended = false;
  while (shown < 0 && !ended && NowMs() < start + 20000) {
    ended = waitpid(child, nullptr, WNOHANG) == child;
    if (!NextEvent(display, &event, std::min(NowMs() + 50, start + 20000))) {
      continue;
    }
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (event.type == MapNotify && event.xmap.event == root) {
      mapped.insert(event.xmap.window);
    } else if (event.type == damageEvents + XDamageNotify) {
      const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
      if (mapped.count(damage->drawable) != 0) {
        shown = NowMs() - start;
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, damage->drawable, &attributes);
        width = attributes.width;
        height = attributes.height;
      }
    }
  }
  if (ended) {
    std::fprintf(stderr, "window_start_probe: %s ended without showing a window\n", argv[1]);
    return 1;
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  if (shown < 0) {
    std::fprintf(stderr, "window_start_probe: no window was shown within 20 s\n");
    return 1;
  }
  std::printf("%.1f %d %d\n", shown, width, height);
  return 0;
}
