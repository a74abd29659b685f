// A synergy the encounter found among the placed towers: its definition and
// the member towers in the synergy's order. The frame draws links between
// every pair of members.
#pragma once

#include <vector>

#include "internal/data/synergies.h"

namespace lq::gameplay {

struct Tower;

struct ActiveSynergy {
  const data::SynergyDef* Def = nullptr;
  std::vector<Tower*> Towers;
  bool IsPlus = false;
};

}  // namespace lq::gameplay
