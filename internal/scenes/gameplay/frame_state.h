// The small records the battlefield frame keeps on the scene: the adaptive
// quality and frame timings, the boss queue of one frame, and the look of a
// flyer's altitude cues.
#pragma once

#include <array>
#include <cstdint>

#include "internal/render/shapes/shapes.h"

namespace lq::gameplay {

struct Enemy;

// The adaptive quality the frame obeys (higher levels draw lighter) and the
// durations it records, in seconds.
struct framePerf {
  bool showProfiling = false;
  std::int64_t frameCount = 0;
  std::int64_t qualityLevel = 0;
  bool mediumQuality = false;
  bool reducedQuality = false;
  bool criticalQuality = false;
  std::int64_t soundsThisFrame = 0;
  double timeDraw = 0;
  double timeDrawTerrain = 0;
  double timeDrawTowers = 0;
  double timeDrawProj = 0;
  double timeDrawEnemies = 0;
  double timeDrawEffects = 0;
  double timeDrawUI = 0;
};

// Bosses seen by the body pass, drawn later above the crowd; a boss beyond
// the slots is drawn in the body pass like any other enemy.
inline constexpr std::int64_t kBossDrawSlots = 32;
struct bossDrawScratch {
  std::array<Enemy*, kBossDrawSlots> drawEnemies{};
  std::array<shapes::Color, kBossDrawSlots> drawColors{};
  std::int64_t drawCount = 0;
};

// How flyers show their height: a shadow on the ground below them and a thin
// line from body to shadow; both fall away at the lighter quality levels.
struct flyingAltitudeState {
  bool shadows = false;
  bool lines = false;
  std::int64_t shadowAlpha = 0;
};
flyingAltitudeState flyingAltitudeVisualState(std::int64_t qualityLevel, std::int64_t preset);

}  // namespace lq::gameplay
