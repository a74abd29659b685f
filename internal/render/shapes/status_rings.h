// Status rings under enemies: each entry a ring of NumSegs arcs, one per
// active status, in the status colours; drawn through one line batch.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "internal/render/shapes/line_batch.h"

namespace lq::shapes {

struct StatusRingEntry {
  double X = 0, Y = 0, R = 0;  // world pixels
  int64_t NumSegs = 0;         // 0 to 5
  std::array<Color, 5> SegColors{};
};

class StatusRingRenderer {
 public:
  StatusRingRenderer();
  // Every entry as NumSegs coloured arcs with small gaps, turning slowly.
  void Draw(engine::Image* target, double time);

  std::vector<StatusRingEntry> entries;

 private:
  LineBatch batch_;
};

void InitStatusRingShader();
StatusRingRenderer* StatusRings();
void ClearStatusRings();

}  // namespace lq::shapes
