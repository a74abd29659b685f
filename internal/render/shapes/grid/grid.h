// The battlefield's warp grid: spring points on a regular lattice that
// impulses push and springs pull back to rest. Nothing draws it yet; the
// state is kept so that impulses and resets behave as the battlefield
// expects.
#pragma once

#include <cstdint>
#include <vector>

namespace lq::grid {

struct SpringPoint {
  double restX, restY, x, y, vx, vy;
};

class WarpGrid {
 public:
  WarpGrid(double width, double height, double spacing);

  // Pushes the points within radius away from (x, y), strongest at the centre.
  void ApplyImpulse(double x, double y, double strength, double radius);
  // Springs towards rest with damping; the grid goes inactive once still.
  void Update(double dt);
  // Every point back at rest, still; inactive.
  void Reset();
  bool Active() const { return active_; }
  const std::vector<SpringPoint>& Points() const { return points_; }
  int64_t Columns() const { return columns_; }
  int64_t Rows() const { return rows_; }

 private:
  std::vector<SpringPoint> points_;
  int64_t columns_ = 0, rows_ = 0;
  bool active_ = false;
};

}  // namespace lq::grid
