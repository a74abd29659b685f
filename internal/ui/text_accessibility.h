// The player's text comfort settings, shared by every screen: the interface
// text scale, high-contrast text and reduced motion. Each is one 32-bit
// atomic so the audio and render threads may read them too.
#pragma once

#include <cstdint>

#include "engine/color.h"

namespace lq::ui {

using Color = engine::RGBA;

// Stores the percent snapped to 100, 125 or 150 (nearest; 0 or less is 100).
void SetUIScalePercent(int32_t percent);
// 100, 125 or 150; 100 until set.
int32_t UIScalePercent();
// size × scale ÷ 100 for a positive size; other sizes unchanged.
double EffectiveTextSize(double size);
// The inverse, for titles whose size must not follow the scale.
double FixedDisplayTextSize(double size);

void SetHighContrastText(bool on);
bool HighContrastText();
// Glowing text styles draw plain text while high contrast is on.
bool TextGlowEnabled();

void SetReducedMotion(bool on);
bool ReducedMotion();

// With high contrast on, red, green and blue are lifted toward white into
// 56 … 255; alpha never changes.
Color AccessibleTextColor(Color c);

// The snapping rule itself, for callers that show the choice.
int32_t normalizeUIScalePercent(int32_t percent);

}  // namespace lq::ui
