#include "internal/render/shapes/depth_plate.h"

#include <cmath>
#include <numbers>

#include "internal/gscale/gscale.h"

namespace lq::shapes {
namespace {

constexpr std::array<double, 3> kRadius = {0.38, 0.72, 1.0};
constexpr std::array<double, 3> kAlpha = {0.72, 0.28, 0.0};

}  // namespace

AtmosphericDepthPlate::AtmosphericDepthPlate() {
  for (int i = 0; i < 32; ++i) {
    const double a = 2 * std::numbers::pi * i / 32;
    unitCircle_[i] = {std::cos(a), std::sin(a)};
  }
  for (uint32_t w = 0; w < 2; ++w) {
    const uint32_t b = 97 * w;
    uint32_t* out = &indices_[480 * w];
    auto ring = [&](uint32_t k, uint32_t i) { return b + 1 + 32 * k + i; };
    for (uint32_t i = 0; i < 32; ++i) {
      const uint32_t j = (i + 1) % 32;
      *out++ = b;
      *out++ = ring(0, i);
      *out++ = ring(0, j);
    }
    for (uint32_t k = 0; k < 2; ++k) {
      for (uint32_t i = 0; i < 32; ++i) {
        const uint32_t j = (i + 1) % 32;
        const uint32_t tri[6] = {ring(k, i), ring(k + 1, i), ring(k + 1, j), ring(k, i), ring(k + 1, j), ring(k, j)};
        for (uint32_t v : tri) *out++ = v;
      }
    }
  }
}

void AtmosphericDepthPlate::writeWash(int w, const DepthWash& wash) {
  const double s = gscale::LayoutScale();
  const float r = wash.colour.R / 255.f, g = wash.colour.G / 255.f, b = wash.colour.B / 255.f;
  const float a = (wash.rx <= 0 || wash.ry <= 0 || wash.colour.A == 0) ? 0.f : wash.colour.A / 255.f;
  engine::Vertex* v = &vertices_[97 * w];
  v[0] = {static_cast<float>(wash.cx * s), static_cast<float>(wash.cy * s), 1, 1, r, g, b, a};
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < 32; ++i) {
      const double x = (wash.rx * unitCircle_[i][0] * kRadius[k] + wash.cx) * s;
      const double y = (wash.ry * unitCircle_[i][1] * kRadius[k] + wash.cy) * s;
      v[1 + 32 * k + i] = {static_cast<float>(x), static_cast<float>(y), 1, 1, r, g, b,
                           static_cast<float>(kAlpha[k] * a)};
    }
  }
}

void AtmosphericDepthPlate::Draw(engine::Image* dst, const DepthWash& first, const DepthWash& second) {
  if (dst == nullptr) return;
  writeWash(0, first);
  writeWash(1, second);
  DrawWhiteTriangles(dst, vertices_, indices_);
}

}  // namespace lq::shapes
