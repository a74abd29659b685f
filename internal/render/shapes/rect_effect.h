// A single-rectangle effect: one compiled program, its uniform record (all
// 32-bit floats in declaration order, handed over as raw words) and one
// reused option record, so a draw allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/image.h"
#include "engine/shader.h"

namespace lq::shapes {

template <size_t N>
class RectEffect {
 public:
  explicit RectEffect(std::unique_ptr<engine::Shader> shader) : shader_(std::move(shader)) {}
  RectEffect(RectEffect&&) = default;
  RectEffect& operator=(RectEffect&&) = default;

  engine::Shader* shader() const { return shader_.get(); }
  static constexpr int64_t dwords = N;

  // The record; index it with the effect's field names.
  std::array<float, N> u{};

  // A w × h rectangle with its top-left corner at (x, y), target pixels.
  void drawRect(engine::Image* dst, double x, double y, int64_t w, int64_t h) {
    if (dst == nullptr || w <= 0 || h <= 0) return;
    opts_.GeoM.Reset();
    opts_.GeoM.Translate(x, y);
    opts_.RawUniforms = u.data();
    opts_.DwordCount = N;
    dst->DrawRectShaderRaw(w, h, shader_.get(), &opts_);
  }
  // A square of the side centred on (cx, cy) to within half a pixel.
  void drawSquare(engine::Image* dst, double cx, double cy, int64_t side) {
    const double half = static_cast<double>(side) / 2;
    drawRect(dst, cx - half, cy - half, side, side);
  }

 private:
  std::unique_ptr<engine::Shader> shader_;
  engine::DrawRectShaderRawOptions opts_;
};

}  // namespace lq::shapes
