// The battlefield's depth: two soft elliptical colour washes under
// everything else, one fixed mesh of two 32-sided fans with two rings each,
// drawn with one triangle draw from the white texture.
#pragma once

#include <array>
#include <cstdint>

#include "engine/image.h"
#include "internal/render/shapes/shapes.h"

namespace lq::shapes {

struct DepthWash {
  double cx = 0, cy = 0, rx = 0, ry = 0;  // world pixels
  Color colour;
};

class AtmosphericDepthPlate {
 public:
  AtmosphericDepthPlate();
  // A wash with a radius ≤ 0 or alpha 0 draws nothing visible.
  void Draw(engine::Image* dst, const DepthWash& first, const DepthWash& second);
  const std::array<engine::Vertex, 194>& Vertices() const { return vertices_; }
  const std::array<uint32_t, 960>& Indices() const { return indices_; }

 private:
  void writeWash(int w, const DepthWash& wash);

  std::array<engine::Vertex, 194> vertices_{};
  std::array<uint32_t, 960> indices_{};
  std::array<std::array<double, 2>, 32> unitCircle_{};
};

}  // namespace lq::shapes
