// Colour operations every screen uses, in integer arithmetic on straight
// 8-bit RGBA.
#pragma once

#include <cstdint>

#include "engine/color.h"

namespace lq::ui {

using Color = engine::RGBA;

// Red, green and blue divided by factor (0 counts as 1); alpha kept.
Color DimColor(Color c, uint8_t factor);
// The same with alpha replaced (a factor of 0 counts as 1 here too).
Color DimColorAlpha(Color c, uint8_t factor, uint8_t alpha);
Color WithAlpha(Color c, uint8_t alpha);
// Every channel, alpha too: a × (1 − t) + b × t, truncated.
Color BlendColors(Color a, Color b, double t);
// base × pulse, truncated.
uint8_t PulseAlpha(uint8_t base, double pulse);
// 0.5 + 0.5 × sin(time × speed); a steady 0.72 under reduced motion.
double GlowPulse(double time, double speed);
// Red, green and blue raised by amount, capped at 255.
Color BrightenColor(Color c, uint8_t amount);

}  // namespace lq::ui
