// What a synergy rebuild leaves behind: the synergies found among the placed
// towers, each with its member towers in the synergy's slot order, and the
// state of the five complex synergies. The frame draws links between every
// pair of members.
//
// Members are windows into one shared arena of tower references that the
// encounter reserves before play, so a rebuild allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "internal/data/synergies.h"
#include "internal/geom/geom.h"

namespace lq::gameplay {

struct Tower;

struct ActiveSynergy {
  const data::SynergyDef* Def = nullptr;
  std::span<Tower*> Towers;  // a window of the tower arena, in slot order
  bool IsPlus = false;
};

// The complex synergies: which exist, their members, and the effect state
// their timers advance. Every rebuild clears it, timers included.
struct complexSynergyState {
  bool ConvergenceActive = false;
  std::span<Tower*> ConvergenceTowers;
  bool ExtinctionActive = false;
  std::span<Tower*> ExtinctionTowers;
  double ExtinctionTimer = 0;
  bool DeadZoneActive = false;
  std::span<Tower*> DeadZoneTowers;
  geom::Vec2 DeadZoneCenter;
  double DeadZoneRadius = 0;
  bool PerpetualActive = false;
  std::span<Tower*> PerpetualTowers;
  bool OmegaActive = false;
  std::span<Tower*> OmegaTowers;
  double ExtinctionKillChainTimer = 0;
  std::int64_t ExtinctionKillChainStacks = 0;
  double PerpetualEngineIncomeTimer = 0;
  std::int64_t PerpetualEngineLastUpgrade = 0;
  std::uint8_t PerpetualEngineUpgradeOwner = 0;
};

// The towers each slot of a multi-tower synergy may still take, by slot.
using synergyDomains = std::array<std::span<Tower* const>, 16>;

}  // namespace lq::gameplay
