#include "internal/render/shapes/effect_slot.h"
#include "internal/render/shapes/status_rings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lq::shapes {
namespace {


constexpr int kStepsPerArc = 6;
constexpr int64_t kBatchLines = 2048;

}  // namespace

StatusRingRenderer::StatusRingRenderer() : batch_(kBatchLines) { entries.reserve(256); }

void StatusRingRenderer::Draw(engine::Image* target, double time) {
  batch_.Reset();
  const double turn = 0.6 * time;
  for (const StatusRingEntry& e : entries) {
    const int64_t segs = std::clamp<int64_t>(e.NumSegs, 0, 5);
    if (segs == 0 || e.R <= 0) continue;
    if (batch_.Count() + segs * kStepsPerArc > batch_.MaxLines()) {
      batch_.Draw(target);
      batch_.Reset();
    }
    const double span = 2 * std::numbers::pi / static_cast<double>(segs);
    const double gap = segs > 1 ? 0.18 : 0.0;
    for (int64_t s = 0; s < segs; ++s) {
      const double from = turn + s * span + gap / 2, to = turn + (s + 1) * span - gap / 2;
      for (int k = 0; k < kStepsPerArc; ++k) {
        const double a0 = from + (to - from) * k / kStepsPerArc, a1 = from + (to - from) * (k + 1) / kStepsPerArc;
        batch_.Add(e.X + e.R * std::cos(a0), e.Y + e.R * std::sin(a0), e.X + e.R * std::cos(a1),
                   e.Y + e.R * std::sin(a1), 2, e.SegColors[s]);
      }
    }
  }
  batch_.Draw(target);
}

void InitStatusRingShader() { EffectSlot<StatusRingRenderer>() = std::make_unique<StatusRingRenderer>(); }
StatusRingRenderer* StatusRings() { return EffectSlot<StatusRingRenderer>().get(); }
void ClearStatusRings() { EffectSlot<StatusRingRenderer>().reset(); }

}  // namespace lq::shapes
