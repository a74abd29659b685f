#include "internal/ui/currency.h"

#include <cmath>

#include <fmt/format.h>

#include "internal/render/shapes/shape.h"
#include "internal/ui/colors.h"

namespace lq::ui {

void DrawCrystalIcon(engine::Image* dst, double cx, double cy, double size) {
  DrawCrystalIconAlpha(dst, cx, cy, size, 255);
}

void DrawCrystalIconAlpha(engine::Image* dst, double cx, double cy, double size, uint8_t alpha) {
  if (dst == nullptr || !(size > 0) || alpha == 0) return;
  const Color cyan{90, 230, 255, alpha}, violet{175, 110, 255, alpha}, pale{240, 250, 255, alpha};
  // No pre-rendered glow textures here: the glow is drawn from its layers.
  shapes::DrawGlowShape(dst, shapes::Hexagon, cx, cy, size, M_PI / 6, cyan, true, violet);
  shapes::DrawGlowShape(dst, shapes::Diamond, cx, cy, 0.58 * size, M_PI / 4, pale, true,
                        WithAlpha(BlendColors(cyan, violet, 0.45), alpha));
}

std::string FormatCurrency(int64_t amount) { return fmt::format("${}", amount); }

}  // namespace lq::ui
