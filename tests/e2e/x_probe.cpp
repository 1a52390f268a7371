// What the window-manager side of a test needs from the X server and
// xdotool does not offer:
//   x_probe pixel WINDOW X Y   prints the colour at (X, Y) of WINDOW as RRGGBB
//   x_probe close WINDOW       asks WINDOW to close, as a window manager's
//                              close box does (WM_DELETE_WINDOW)
//   x_probe find WINDOW RRGGBB X1 X2 Y
//                              prints the first X in X1..X2 of row Y of
//                              WINDOW that has the colour, or -1
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int Pixel(Display* display, Window window, int x, int y) {
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) {
    std::fprintf(stderr, "x_probe: no image of the window\n");
    return 1;
  }
  std::printf("%06lX\n", XGetPixel(image, 0, 0) & 0xFFFFFFul);
  XDestroyImage(image);
  return 0;
}

int Find(Display* display, Window window, unsigned long colour, int x1, int x2, int y) {
  XImage* image =
      XGetImage(display, window, x1, y, static_cast<unsigned>(x2 - x1 + 1), 1, AllPlanes, ZPixmap);
  if (image == nullptr) {
    std::fprintf(stderr, "x_probe: no image of the window\n");
    return 1;
  }
  int found = -1;
  for (int x = x1; x <= x2 && found < 0; ++x) {
    if ((XGetPixel(image, x - x1, 0) & 0xFFFFFFul) == colour) {
      found = x;
    }
  }
  std::printf("%d\n", found);
  XDestroyImage(image);
  return 0;
}

int Close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (!((command == "pixel" && argc == 5) || (command == "close" && argc == 3) ||
        (command == "find" && argc == 7))) {
    std::fprintf(stderr,
                 "usage: x_probe pixel WINDOW X Y | x_probe close WINDOW |"
                 " x_probe find WINDOW RRGGBB X1 X2 Y\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x_probe: no X display\n");
    return 1;
  }
  const auto window = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
  int result = 0;
  if (command == "pixel") {
    result = Pixel(display, window, std::atoi(argv[3]), std::atoi(argv[4]));
  } else if (command == "find") {
    result = Find(display, window, std::strtoul(argv[3], nullptr, 16), std::atoi(argv[4]),
                  std::atoi(argv[5]), std::atoi(argv[6]));
  } else {
    result = Close(display, window);
  }
  XCloseDisplay(display);
  return result;
}
