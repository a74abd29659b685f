// Prints the colours of a window's pixels as the X server holds them: what
// a person looking at the window sees, without the pointer. Usage:
// window-pixels <window id> <x,y>... prints one "x,y r g b" line per point
// (window coordinates); exits 1 when a point cannot be read.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdio>
#include <cstdlib>

namespace {

// One channel of a true-colour pixel, as 8 bits.
unsigned channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long max = mask >> shift;
  return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <window id> <x,y>...\n", argv[0]);
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "window-pixels: no display\n");
    return 2;
  }
  const Window w = std::strtoul(argv[1], nullptr, 0);
  int status = 0;
  for (int i = 2; i < argc; ++i) {
    int x = 0, y = 0;
    XImage* img = nullptr;
    if (std::sscanf(argv[i], "%d,%d", &x, &y) == 2) img = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img) {
      std::fprintf(stderr, "window-pixels: cannot read %s\n", argv[i]);
      status = 1;
      continue;
    }
    const unsigned long p = XGetPixel(img, 0, 0);
    std::printf("%d,%d %u %u %u\n", x, y, channel(p, img->red_mask), channel(p, img->green_mask),
                channel(p, img->blue_mask));
    XDestroyImage(img);
  }
  XCloseDisplay(d);
  return status;
}
