// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: waits for a top-level X window with the given title and asks
// it to close the way a window manager's close box does (a WM_DELETE_WINDOW
// message). Usage: qv_xclose TITLE [wait|close|geometry|maximize] [timeout-seconds]
//   wait      exits 0 once the window is mapped
//   close     sends the close request to it
//   geometry  prints where it stands on the screen, as WIDTHxHEIGHT+X+Y
//   maximize  asks the window manager to maximise it, as its title bar's
//             button does (a _NET_WM_STATE message to the root window)
//   wm        (any TITLE) exits 0 once a window manager runs on the display
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

Window FindByTitle(Display* d, Window w, const std::string& title) {
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    bool match = title == name;
    XFree(name);
    XWindowAttributes a;
    if (match && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < n && !found; ++i) found = FindByTitle(d, children[i], title);
  if (children) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qv_xclose TITLE wait|close|geometry|maximize|wm [timeout]\n");
    return 2;
  }
  const std::string title = argv[1];
  const bool close = std::strcmp(argv[2], "close") == 0;
  const bool geometry = std::strcmp(argv[2], "geometry") == 0;
  const bool maximize = std::strcmp(argv[2], "maximize") == 0;
  const int timeout = argc > 3 ? std::atoi(argv[3]) : 30;
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "qv_xclose: no display\n");
    return 2;
  }
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(timeout);
  if (std::strcmp(argv[2], "wm") == 0) {
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    for (;;) {
      Atom type = 0;
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char* data = nullptr;
      const bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type,
                                            &format, &count, &after, &data) == Success &&
                         count == 1;
      if (data) XFree(data);
      if (found) break;
      if (std::chrono::steady_clock::now() > until) {
        std::fprintf(stderr, "qv_xclose: no window manager\n");
        return 1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    XCloseDisplay(d);
    return 0;
  }
  Window w = 0;
  while (!(w = FindByTitle(d, DefaultRootWindow(d), title))) {
    if (std::chrono::steady_clock::now() > until) {
      std::fprintf(stderr, "qv_xclose: no window titled '%s'\n", title.c_str());
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (geometry) {
    XWindowAttributes a;
    Window child;
    int x = 0, y = 0;
    if (!XGetWindowAttributes(d, w, &a) ||
        !XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child)) {
      std::fprintf(stderr, "qv_xclose: cannot read the window's geometry\n");
      return 1;
    }
    std::printf("%dx%d+%d+%d\n", a.width, a.height, x, y);
  }
  if (maximize) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 1;  // add
    e.xclient.data.l[1] = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    e.xclient.data.l[2] = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    e.xclient.data.l[3] = 1;  // a normal application
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
  }
  if (close) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
  }
  XCloseDisplay(d);
  return 0;
}
