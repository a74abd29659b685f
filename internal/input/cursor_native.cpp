#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "internal/input/cursor_draw.h"
#include "internal/input/cursor_native.h"

namespace lq::input {
namespace {

constexpr int kUnits = 64;  // logical units, also the final image's pixels
constexpr int kScale = 4;   // raster pixels per unit each way
constexpr int kRaster = kUnits * kScale;
constexpr double kPulse = 0.5;

double pointSegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
  if (len2 == 0) return std::hypot(px - ax, py - ay);
  const double t = std::clamp(((px - ax) * vx + (py - ay) * vy) / len2, 0.0, 1.0);
  return std::hypot(px - (ax + t * vx), py - (ay + t * vy));
}

double edgeValue(double ax, double ay, double bx, double by, double px, double py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Four samples per unit each way, all-or-nothing per raster pixel; the
// smooth edges come from resampling.
class cursorRaster final : public cursorCanvas {
 public:
  cursorRaster() : pix_(static_cast<size_t>(4 * kRaster * kRaster), 0) {}

  void Line(double x1, double y1, double x2, double y2, double w, Color c) override {
    x1 *= kScale, y1 *= kScale, x2 *= kScale, y2 *= kScale, w *= kScale;
    cover(std::min(x1, x2) - w / 2, std::min(y1, y2) - w / 2, std::max(x1, x2) + w / 2, std::max(y1, y2) + w / 2, c,
          [&](double px, double py) { return pointSegmentDistance(px, py, x1, y1, x2, y2) <= w / 2; });
  }
  void CircleOutline(double x, double y, double r, double w, Color c) override {
    x *= kScale, y *= kScale, r *= kScale, w *= kScale;
    const double out = r + w / 2;
    cover(x - out, y - out, x + out, y + out, c,
          [&](double px, double py) { return std::abs(std::hypot(px - x, py - y) - r) <= w / 2; });
  }
  void CircleFilled(double x, double y, double r, Color c) override {
    x *= kScale, y *= kScale, r *= kScale;
    cover(x - r, y - r, x + r, y + r, c, [&](double px, double py) { return std::hypot(px - x, py - y) <= r; });
  }
  void Triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color c) override {
    x1 *= kScale, y1 *= kScale, x2 *= kScale, y2 *= kScale, x3 *= kScale, y3 *= kScale;
    cover(std::min({x1, x2, x3}), std::min({y1, y2, y3}), std::max({x1, x2, x3}), std::max({y1, y2, y3}), c,
          [&](double px, double py) {
            const double e[] = {edgeValue(x1, y1, x2, y2, px, py), edgeValue(x2, y2, x3, y3, px, py),
                                edgeValue(x3, y3, x1, y1, px, py)};
            const bool neg = e[0] < 0 || e[1] < 0 || e[2] < 0, pos = e[0] > 0 || e[1] > 0 || e[2] > 0;
            return !(neg && pos);  // either winding fills; the edges belong to it
          });
  }

  // The 64x64 image, resampled with the Catmull-Rom kernel.
  engine::NRGBAImage shrink() const {
    engine::NRGBAImage out{kUnits, kUnits, std::vector<uint8_t>(static_cast<size_t>(4 * kUnits * kUnits))};
    stbir_resize_uint8_generic(pix_.data(), kRaster, kRaster, 0, out.pix.data(), kUnits, kUnits, 0, 4, 3, 0,
                               STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
    return out;
  }

 private:
  template <class Inside>
  void cover(double x0, double y0, double x1, double y1, Color c, Inside inside) {
    const int minX = std::max(0, static_cast<int>(std::floor(x0 - 1)));
    const int minY = std::max(0, static_cast<int>(std::floor(y0 - 1)));
    const int maxX = std::min(kRaster - 1, static_cast<int>(std::ceil(x1 + 1)));
    const int maxY = std::min(kRaster - 1, static_cast<int>(std::ceil(y1 + 1)));
    for (int py = minY; py <= maxY; ++py) {
      for (int px = minX; px <= maxX; ++px) {
        if (inside(px + 0.5, py + 0.5)) blendNRGBA(&pix_[static_cast<size_t>(4 * (py * kRaster + px))], c);
      }
    }
  }

  std::vector<uint8_t> pix_;
};

struct nativeCursorSet {
  std::array<engine::NRGBAImage, 5> styles;
  engine::NRGBAImage selectable;
};

// The arrow and the needle are held by their tip; the others by their centre.
std::pair<int64_t, int64_t> hotspotOf(int64_t style, bool selectable) {
  if (!selectable && (style == 2 || style == 4)) return {24, 16};
  return {32, 32};
}

engine::NRGBAImage renderNativeCursor(int64_t style, bool selectable) {
  const auto [hx, hy] = hotspotOf(style, selectable);
  cursorRaster raster;
  if (selectable) {
    drawSelectableCursorState(raster, static_cast<double>(hx), static_cast<double>(hy), kPulse, true);
  } else {
    drawMouseCursorOn(raster, static_cast<double>(hx), static_cast<double>(hy), kPulse, style);
  }
  return raster.shrink();
}

const nativeCursorSet& nativeCursors() {
  static std::once_flag once;
  static nativeCursorSet* set = nullptr;
  std::call_once(once, [] {
    set = new nativeCursorSet();
    for (int64_t style = 1; style <= 5; ++style) set->styles[static_cast<size_t>(style - 1)] = renderNativeCursor(style, false);
    set->selectable = renderNativeCursor(0, true);
  });
  return *set;
}

}  // namespace

void blendNRGBA(uint8_t* p, engine::RGBA c) {
  const unsigned a = c.A, dstA = p[3];
  const unsigned outA = a + (dstA * (255 - a) + 127) / 255;
  if (outA == 0) return;
  const unsigned src[3] = {c.R, c.G, c.B};
  for (int i = 0; i < 3; ++i) {
    p[i] = static_cast<uint8_t>((src[i] * a + (p[i] * dstA * (255 - a) + 127) / 255 + outA / 2) / outA);
  }
  p[3] = static_cast<uint8_t>(outA);
}

NativeCursor PlatformCursorImage(int64_t style, bool selectable) {
  if (style < 1 || style > 5) return {};
  const nativeCursorSet& set = nativeCursors();
  const auto [hx, hy] = hotspotOf(style, selectable);
  return {selectable ? &set.selectable : &set.styles[static_cast<size_t>(style - 1)], hx, hy, true};
}

}  // namespace lq::input
