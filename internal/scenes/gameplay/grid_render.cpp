#include "internal/scenes/gameplay/grid_render.h"

#include <cmath>

#include "internal/gscale/gscale.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

constexpr double kLineThickness = 2;

}  // namespace

double snapGridDrawCoord(double v) {
  const double s = gscale::LayoutScale();
  return s > 0 ? std::round(v * s) / s : v;
}

std::int64_t gameplayGridPhysicalSpacing(double scale, double spacing) {
  if (!(scale > 0)) scale = 1;
  const auto p = static_cast<std::int64_t>(std::round(spacing * scale));
  return p > 0 ? p : 1;
}

std::int64_t gameplayGridPhysicalOffset(double scale, double offset, double spacing) {
  const std::int64_t p = gameplayGridPhysicalSpacing(scale, spacing);
  const auto o = static_cast<std::int64_t>(std::round(offset * scale));
  const std::int64_t m = o % p;
  return m < 0 ? m + p : m;
}

void drawGameplayGridIOS(engine::Image* target, double spacing, double offset, std::uint8_t r, std::uint8_t g,
                         std::uint8_t b, std::uint8_t a) {
  const double scale = gscale::LayoutScale();
  const std::int64_t p = gameplayGridPhysicalSpacing(scale, spacing);
  const std::int64_t o = gameplayGridPhysicalOffset(scale, offset, spacing);
  const auto [w, h] = target->Size();
  const shapes::Color c{r, g, b, static_cast<std::uint8_t>(a >> 1)};
  for (std::int64_t x = 0; x < w + p; x += p) {
    shapes::DrawRectPhysical(target, static_cast<double>(x), 0, kLineThickness, static_cast<double>(h), c);
  }
  for (std::int64_t y = -o; y < h + p; y += p) {
    shapes::DrawRectPhysical(target, 0, static_cast<double>(y), static_cast<double>(w), kLineThickness, c);
  }
}

void Scene::drawGrid(engine::Image* target) {
  if (gameMode == GameMode::Maze) return;
  const double offset = snapGridDrawCoord(std::fmod(gridOffset, kGridSpacing));
  drawGameplayGridIOS(target, kGridSpacing, offset, 18, 28, 45, 255);
}

}  // namespace lq::gameplay
