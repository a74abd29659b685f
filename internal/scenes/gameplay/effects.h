// The encounter's short-lived pooled display objects: floating damage numbers
// and labels, and impact flashes. Each comes from a shared free list
// (pools.h) and goes back in its zero state.
#pragma once

#include <cstdint>
#include <string_view>

#include "internal/audio/sound_type.h"
#include "internal/data/enemies.h"
#include "internal/data/types.h"
#include "internal/geom/geom.h"
#include "internal/scenes/gameplay/combat_feedback.h"

namespace lq::gameplay {

// A floating number or short text rising from a hit or a cleared wave.
struct DamageNumber {
  geom::Vec2 Pos;
  geom::Vec2 Vel;
  double Value = 0;
  std::string_view Text;  // a prepared label; its bytes outlive the record
  bool IsText = false;
  double Timer = 0;
  double MaxTime = 0;
  data::RGBA Color;
  double TextWidth = 0;
  double ScaleAnim = 0;
};

// A brief shockwave (type 0) or toxic pool (type 1) where damage landed,
// timed on the scene clock.
struct ImpactEffect {
  double X = 0, Y = 0;
  double StartTime = 0;
  double Duration = 0;
  double Radius = 0;
  data::RGBA Color;
  std::int64_t Type = 0;
};

// A thin ring that grows and fades in a quarter of a second; a ring whose
// timer has run out is a free slot.
struct splashRing {
  double X = 0, Y = 0;
  double Radius = 0;
  data::RGBA Color;
  double Timer = 0;
};

// The sound of an enemy's death: bosses, the light swarmers, the heavies and
// the elusive kinds each have their own.
audio::SoundType enemyDeathSound(const data::EnemyDef& d);
// The particles an enemy bursts into: bigger enemies more; a lighter
// quality level (2 and up) keeps two thirds, the lightest (4 and up) a
// third, never fewer than three.
std::int64_t enemyDeathBurstCount(const data::EnemyDef& d, std::int64_t qualityLevel);

}  // namespace lq::gameplay
