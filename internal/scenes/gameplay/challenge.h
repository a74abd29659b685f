// A challenge's run: what the player has done that its objectives ask about.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "absl/container/flat_hash_map.h"
#include "internal/data/challenges.h"
#include "internal/data/types.h"

namespace lq::gameplay {

struct challengeState {
  std::optional<data::ChallengeDef> def;  // the scene's own copy; empty without a challenge
  bool rewardGiven = false;
  bool abilityUsed = false;
  bool synergyActive = false;
  bool soldTower = false;
  bool upgradedTower = false;
  absl::flat_hash_map<data::TowerID, bool> placedTowers;  // types placed during the challenge
  std::int64_t livesLost = 0;
};

// The objective statuses the HUD and the end screen show.
struct ChallengeObjectiveStatus {
  std::string_view Label;
  bool Completed = false;
};

}  // namespace lq::gameplay
