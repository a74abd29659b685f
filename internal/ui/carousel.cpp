#include "internal/ui/carousel.h"

#include <cmath>

#include "internal/ui/easing.h"

namespace lq::ui {
namespace {

struct row {
  double x, y, w, h, alpha;
  bool center;
};

}  // namespace

CarouselState NewCarousel(int itemCount) {
  CarouselState c;
  c.ItemCount = itemCount;
  return c;
}

void CarouselState::Update(double dt) {
  if (Anim == 0) return;
  const double step = dt * AnimSpeed;
  Anim = Anim > 0 ? std::max(0.0, Anim - step) : std::min(0.0, Anim + step);
}

void CarouselState::Navigate(int step) {
  if (IsAnimating() || ItemCount == 0) return;
  SelectedIndex = (SelectedIndex + step + ItemCount) % ItemCount;
  Anim = step;
}

void CarouselState::JumpTo(int index) {
  if (IsAnimating() || ItemCount == 0 || index == SelectedIndex || index < 0 || index >= ItemCount) return;
  int d = index - SelectedIndex;
  if (d > ItemCount / 2) {
    d -= ItemCount;
  } else if (d < -(ItemCount / 2)) {
    d += ItemCount;
  }
  SelectedIndex = index;
  Anim = d > 0 ? 1 : -1;
}

std::span<const CarouselSlot> CarouselState::ComputeSlots(double cx, double cy, double w, double h,
                                                          double flankScale, double gap) {
  if (ItemCount == 0) return {};
  const double fw = flankScale * w, fh = flankScale * h, x0 = cx - w / 2, y0 = cy - h / 2;
  const std::array<row, 5> rows = {{
      {x0 - gap - fw - gap - w, y0, w, h, 0, false},
      {x0 - gap - fw, cy - fh / 2, fw, fh, 0.6, false},
      {x0, y0, w, h, 1, true},
      {x0 + w + gap, cy - fh / 2, fw, fh, 0.6, false},
      {x0 + w + gap + gap + w, y0, w, h, 0, false},
  }};
  const double e = EaseOutCubic(1 - std::abs(Anim));
  size_t n = 0;
  for (int offset = -2; offset <= 2; ++offset) {
    if (ItemCount <= 3 && (offset == -2 || offset == 2)) continue;
    int item = SelectedIndex + offset;
    if (item < 0) item += ItemCount;
    if (item >= ItemCount) item -= ItemCount;
    const row& r = rows[offset + 2];
    CarouselSlot s{r.x, r.y, r.w, r.h, r.center, r.alpha, r.center ? 1 : flankScale, item};
    if (Anim != 0) {
      const int from = offset + (Anim > 0 ? 1 : -1);
      s.IsCenter = r.center && e > 0.85;
      if (from >= -2 && from <= 2) {
        const row& src = rows[from + 2];
        auto lerp = [e](double a, double b) { return a + (b - a) * e; };
        s.X = lerp(src.x, r.x), s.Y = lerp(src.y, r.y), s.W = lerp(src.w, r.w), s.H = lerp(src.h, r.h);
        s.Alpha = lerp(src.alpha, r.alpha);
        s.Scale = 1 - (1 - flankScale) * (1 - e);
      } else {
        s.Alpha = r.alpha * e;
      }
    }
    slotStorage[n++] = s;
  }
  return std::span(slotStorage).first(n);
}

}  // namespace lq::ui
