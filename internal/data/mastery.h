// Mastery challenges: one extra condition per campaign stage that the player
// may meet while winning it, paid in mastery stars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lq::data {

// What a challenge asks, judged when the stage is won: 0 no life lost,
// 1 within TargetSeconds, 2 at most MaxTowers on the field, 3 no ZAVO
// ability and no Reprise, 4 at most MaxSpend spent, 5 only AllowedTowers
// placed, 6 no upgrade, 7 won with the lives cut to LivesMult at the start.
using MasteryChallengeType = std::int64_t;

struct MasteryChallengeDef {
  std::int64_t LevelID = 0;
  MasteryChallengeType Type = 0;
  std::string Name;
  std::string Description;
  double TargetSeconds = 0;
  std::int64_t MaxTowers = 0;
  std::int64_t MaxSpend = 0;
  std::vector<std::string> AllowedTowers;
  double LivesMult = 0;
};

// The challenge of a campaign stage 1 to 75, or nullptr.
const MasteryChallengeDef* GetMasteryChallenge(std::int64_t stage);

std::size_t MasteryChallengeCount();

// Start-up step: enters the 75 challenges.
void RegisterMasteryChallenges();

}  // namespace lq::data
