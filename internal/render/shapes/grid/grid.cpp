#include "internal/render/shapes/grid/grid.h"

#include <cmath>

namespace lq::grid {
namespace {

constexpr double kStiffness = 40, kDamping = 6, kStill = 0.01;

}  // namespace

WarpGrid::WarpGrid(double width, double height, double spacing) {
  if (!(spacing > 0) || !(width > 0) || !(height > 0)) return;
  columns_ = static_cast<int64_t>(width / spacing) + 1;
  rows_ = static_cast<int64_t>(height / spacing) + 1;
  points_.reserve(static_cast<size_t>(columns_ * rows_));
  for (int64_t r = 0; r < rows_; ++r) {
    for (int64_t c = 0; c < columns_; ++c) {
      const double x = c * spacing, y = r * spacing;
      points_.push_back({x, y, x, y, 0, 0});
    }
  }
}

void WarpGrid::ApplyImpulse(double x, double y, double strength, double radius) {
  if (!(radius > 0)) return;
  for (SpringPoint& p : points_) {
    const double dx = p.x - x, dy = p.y - y, d = std::hypot(dx, dy);
    if (d >= radius || d == 0) continue;
    const double k = strength * (1 - d / radius);
    p.vx += dx / d * k;
    p.vy += dy / d * k;
    active_ = true;
  }
}

void WarpGrid::Update(double dt) {
  if (!active_) return;
  bool moving = false;
  for (SpringPoint& p : points_) {
    p.vx += (-(p.x - p.restX) * kStiffness - p.vx * kDamping) * dt;
    p.vy += (-(p.y - p.restY) * kStiffness - p.vy * kDamping) * dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    moving = moving || std::abs(p.vx) > kStill || std::abs(p.vy) > kStill || std::abs(p.x - p.restX) > kStill ||
             std::abs(p.y - p.restY) > kStill;
  }
  active_ = moving;
}

void WarpGrid::Reset() {
  for (SpringPoint& p : points_) p = {p.restX, p.restY, p.restX, p.restY, 0, 0};
  active_ = false;
}

}  // namespace lq::grid
