#include "internal/ui/text_accessibility.h"

#include <atomic>
#include <cstdlib>

namespace lq::ui {
namespace {

std::atomic<int32_t> uiScalePercent{0};
std::atomic<int32_t> highContrastText{0};
std::atomic<int32_t> reducedMotion{0};

uint8_t liftChannel(uint8_t c) { return static_cast<uint8_t>(static_cast<int>(c * 0.78 + 56.1 + 0.5)); }

}  // namespace

int32_t normalizeUIScalePercent(int32_t percent) {
  if (percent <= 0) return 100;
  int32_t best = 100;
  int64_t bestDistance = std::llabs(int64_t{percent} - 100);
  for (int32_t candidate : {125, 150}) {
    const int64_t d = std::llabs(int64_t{percent} - candidate);
    if (d < bestDistance) {
      best = candidate;
      bestDistance = d;
    }
  }
  return best;
}

void SetUIScalePercent(int32_t percent) { uiScalePercent.exchange(normalizeUIScalePercent(percent)); }

int32_t UIScalePercent() { return normalizeUIScalePercent(uiScalePercent.load()); }

double EffectiveTextSize(double size) { return size > 0 ? size * UIScalePercent() / 100 : size; }

double FixedDisplayTextSize(double size) { return size > 0 ? size * 100 / UIScalePercent() : size; }

void SetHighContrastText(bool on) { highContrastText.exchange(on ? 1 : 0); }
bool HighContrastText() { return highContrastText.load() != 0; }
bool TextGlowEnabled() { return !HighContrastText(); }

void SetReducedMotion(bool on) { reducedMotion.exchange(on ? 1 : 0); }
bool ReducedMotion() { return reducedMotion.load() != 0; }

Color AccessibleTextColor(Color c) {
  if (!HighContrastText()) return c;
  return {liftChannel(c.R), liftChannel(c.G), liftChannel(c.B), c.A};
}

}  // namespace lq::ui
