// A lingering ground area that acts on the enemies inside it every 0.3 s:
// acid poison, burning ground or a frost field.
#pragma once

#include <cstdint>
#include <vector>

#include "internal/data/types.h"
#include "internal/geom/geom.h"
#include "internal/scenes/gameplay/free_list.h"

namespace lq::gameplay {

struct Tower;

struct PoisonCloud {
  geom::Vec2 Pos;
  double Radius = 0;  // an enemy exactly on the rim is inside
  double PoisonDamage = 0;
  double PoisonDur = 0;
  double Duration = 0;  // seconds of life left
  double TickTimer = 0;
  data::RGBA Color;
  Tower* SourceTower = nullptr;
  double SlowAmount = 0;
  double SlowDuration = 0;
  bool IsBurning = false;
  double BurnDPS = 0;
};

inline constexpr std::size_t kCloudPoolKeep = 256;
inline constexpr double kCloudTickSeconds = 0.3;

// Cleared cloud records for reuse, shared by every encounter; at most 256
// are kept.
FreeList<PoisonCloud>& cloudPool();
// Clears the cloud and pools it.
void giveCloud(PoisonCloud* c);

}  // namespace lq::gameplay
