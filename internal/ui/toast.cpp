#include "internal/ui/toast.h"

#include <algorithm>
#include <cmath>

#include "engine/image.h"
#include "internal/gscale/gscale.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/easing.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_accessibility.h"

namespace lq::ui {

toastPlacement placeToast(double timer, int slot, double width) {
  double alpha = 1, slide = 0;
  if (timer < kToastFadeIn) {
    const double e = EaseOutCubic(timer / kToastFadeIn);
    alpha = e;
    slide = ReducedMotion() ? 0 : kToastSlide * (1 - e);
  } else if (timer >= kToastFadeOutStart) {
    alpha = 1 - EaseInCubic(std::min(2 * (timer - kToastFadeOutStart), 1.0));
  }
  return {width - kToastWidth - kToastMargin + slide, kToastMargin + kToastPitch * slot, alpha};
}

void ToastDisplay::Push(std::string_view title, std::string_view message, std::string_view desc) {
  items_.push_back({std::string(title), std::string(message), std::string(desc), 0});
}

void ToastDisplay::Update(double dt) {
  for (auto& t : items_) t.timer += dt;
  std::erase_if(items_, [](const toastItem& t) { return !(t.timer < kToastLifetime); });
}

void ToastDisplay::Reset() { items_.clear(); }

}  // namespace lq::ui

namespace lq::ui {
namespace {

uint8_t scaled(int v, double alpha) { return static_cast<uint8_t>(v * alpha); }

}  // namespace

void ToastDisplay::Draw(engine::Image* destination) const {
  if (items_.empty() || destination == nullptr) return;
  // The column stands at the right edge of the destination as reference
  // pixels see it, so it keeps its place at every layout scale.
  const double width = gscale::Unscale(static_cast<double>(destination->Bounds().Dx()));
  const int shown = std::min(static_cast<int>(items_.size()), kToastsShown);
  for (int i = 0; i < shown; ++i) {
    const toastItem& t = items_[i];
    const toastPlacement p = placeToast(t.timer, i, width);
    FlushReadableRegion(destination, p.x - 5, p.y - 5, kToastWidth + 15, kToastHeight + 15);
    SurfaceStyle s;
    s.Accent = {255, 215, 0, scaled(255, p.alpha)};
    s.Fill = {8, 14, 26, scaled(220, p.alpha)};
    s.Kind = SurfaceFloating;
    s.Edge = SurfaceEdgeLeft;
    s.Depth = 5;
    DrawSurface(destination, p.x, p.y, kToastWidth, kToastHeight, s);
    const int tx = static_cast<int>(p.x + 14), ty = static_cast<int>(p.y);
    DrawUITextSized(destination, t.title, tx, ty + 8, 10, {255, 215, 0, scaled(200, p.alpha)});
    DrawUITextSized(destination, t.message, tx, ty + 24, 14, {255, 255, 255, scaled(255, p.alpha)});
    if (!t.desc.empty()) DrawUITextSized(destination, t.desc, tx, ty + 46, 9, {180, 200, 220, scaled(160, p.alpha)});
  }
}

}  // namespace lq::ui
