#include "internal/scenes/gameplay/vfx/screen_shake.h"

namespace lq::vfx {

void ScreenShake::Trigger(double magnitude, double duration) {
  if (Timer > 0 && Magnitude > magnitude) return;
  Magnitude = magnitude;
  Duration = duration;
  Timer = duration;
}

void ScreenShake::Update(double dt, data::SimRNG& cosmetic) {
  if (Timer <= 0) return;
  Timer -= dt;
  if (Timer <= 0) {
    Timer = OffsetX = OffsetY = 0;
    return;
  }
  const double intensity = Timer / Duration * Magnitude;  // linear fall-off
  OffsetX = (2 * cosmetic.Float64() - 1) * intensity;
  OffsetY = (2 * cosmetic.Float64() - 1) * intensity;
}

}  // namespace lq::vfx
