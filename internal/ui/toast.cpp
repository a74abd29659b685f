#include "internal/ui/toast.h"

#include <algorithm>
#include <cmath>

#include "internal/ui/easing.h"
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
