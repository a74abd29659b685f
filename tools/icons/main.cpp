// Draws the window icons: a lantern's amber glow behind a pale quill on the
// night-blue ground of the game, at 16, 32, 48 and 256 pixels, written as
// 8-bit RGB PNG files into the folder given as the only argument. The icons
// ship embedded in the program; rerun this after changing the drawing.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct RGB {
  double r, g, b;
};

RGB mix(RGB a, RGB b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

double smoothstep(double e0, double e1, double x) {
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Distance from p to the segment a-b, in unit coordinates.
double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double vx = bx - ax, vy = by - ay;
  const double t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
  return std::hypot(px - (ax + t * vx), py - (ay + t * vy));
}

// The colour at a point of the unit square (0..1 both ways).
RGB shade(double x, double y) {
  const RGB night{10, 14, 34}, amber{255, 176, 64}, flame{255, 236, 170}, quill{226, 236, 255};
  RGB c = mix(night, RGB{20, 30, 70}, y);
  // The lantern: a warm glow low in the middle with a bright core.
  const double d = std::hypot(x - 0.5, y - 0.6);
  c = mix(c, amber, 0.9 * (1 - smoothstep(0.05, 0.42, d)));
  c = mix(c, flame, 1 - smoothstep(0.04, 0.12, d));
  // The quill: a slanted vane with a thin shaft down to the nib.
  const double vane = segmentDistance(x, y, 0.78, 0.12, 0.42, 0.62);
  c = mix(c, quill, 1 - smoothstep(0.035, 0.06, vane));
  const double shaft = segmentDistance(x, y, 0.42, 0.62, 0.3, 0.86);
  c = mix(c, quill, 1 - smoothstep(0.012, 0.03, shaft));
  return c;
}

std::vector<uint8_t> render(int size) {
  // Four samples per pixel keep the small sizes smooth.
  std::vector<uint8_t> px(static_cast<size_t>(3 * size * size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      RGB sum{0, 0, 0};
      for (double sy : {0.25, 0.75}) {
        for (double sx : {0.25, 0.75}) {
          const RGB c = shade((x + sx) / size, (y + sy) / size);
          sum = {sum.r + c.r / 4, sum.g + c.g / 4, sum.b + c.b / 4};
        }
      }
      uint8_t* p = &px[static_cast<size_t>(3 * (y * size + x))];
      p[0] = static_cast<uint8_t>(std::lround(std::clamp(sum.r, 0.0, 255.0)));
      p[1] = static_cast<uint8_t>(std::lround(std::clamp(sum.g, 0.0, 255.0)));
      p[2] = static_cast<uint8_t>(std::lround(std::clamp(sum.b, 0.0, 255.0)));
    }
  }
  return px;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  for (int size : {16, 32, 48, 256}) {
    const std::string path = std::string(argv[1]) + "/icon_" + std::to_string(size) + ".png";
    const std::vector<uint8_t> px = render(size);
    if (!stbi_write_png(path.c_str(), size, size, 3, px.data(), 3 * size)) {
      std::fprintf(stderr, "icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
