// Presses a window's close button the way a window manager does: sends
// WM_DELETE_WINDOW to every top-level window whose name contains the given
// text. Waits up to ten seconds for such a window to appear; exits 1 when
// none did.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

bool nameContains(Display* d, Window w, const char* text) {
  XTextProperty prop;
  if (!XGetWMName(d, w, &prop) || !prop.value) return false;
  const bool found = std::strstr(reinterpret_cast<const char*>(prop.value), text) != nullptr;
  XFree(prop.value);
  return found;
}

int closeMatching(Display* d, const char* text) {
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return 0;
  const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  const Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
  int closed = 0;
  for (unsigned int i = 0; i < n; ++i) {
    if (!nameContains(d, children[i], text)) continue;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = children[i];
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(del);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, children[i], False, NoEventMask, &e);
    ++closed;
  }
  if (children) XFree(children);
  XFlush(d);
  return closed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <window name text>\n", argv[0]);
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "close-window: no display\n");
    return 2;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int closed = 0;
  while ((closed = closeMatching(d, argv[1])) == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  XCloseDisplay(d);
  return closed > 0 ? 0 : 1;
}
