// Toasts: short notices (achievement unlocks, a changed resolution) that
// slide in at the top right, stay a few seconds and fade out. The oldest
// three are drawn, stacked from the top; every pending toast ages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
}

namespace lq::ui {

inline constexpr double kToastLifetime = 3.9;
inline constexpr double kToastFadeIn = 0.4;
inline constexpr double kToastFadeOutStart = 3.4;
inline constexpr int kToastsShown = 3;
inline constexpr double kToastWidth = 320, kToastHeight = 72;
inline constexpr double kToastMargin = 20, kToastPitch = 78, kToastSlide = 340;

struct toastItem {
  std::string title;
  std::string message;
  std::string desc;  // empty: no third line
  double timer = 0;
};

// Where toast slot `slot` stands at `timer` seconds on a destination of
// width `width`: its box's top-left corner and its opacity.
struct toastPlacement {
  double x = 0, y = 0, alpha = 0;
};
toastPlacement placeToast(double timer, int slot, double width);

class ToastDisplay {
 public:
  void Push(std::string_view title, std::string_view message, std::string_view desc);
  // Ages every toast by dt seconds and drops those whose time is up.
  void Update(double dt);
  void Reset();
  // Draws the oldest three, anchored to the destination's width in
  // reference pixels, each after flushing the readable text under it.
  void Draw(engine::Image* destination) const;

  const std::vector<toastItem>& items() const { return items_; }

 private:
  std::vector<toastItem> items_;
};

}  // namespace lq::ui
