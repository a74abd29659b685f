// Easing curves and small interpolations shared by animated interface parts.
#pragma once

#include "engine/color.h"

namespace lq::ui {

// 1 − (1 − t)³ and t³, for any t (no clamping).
double EaseOutCubic(double t);
double EaseInCubic(double t);
double Clamp01(double v);
// a at t ≤ 0, b at t ≥ 1, else each channel a + (b − a) × t, truncated.
engine::RGBA LerpColor(engine::RGBA a, engine::RGBA b, double t);

}  // namespace lq::ui
