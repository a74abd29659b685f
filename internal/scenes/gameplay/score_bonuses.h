// The encounter's reward for brisk, clean play: a score multiplier raised by
// rushed waves, a time bonus per wave, and up to four end-of-level bonuses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "absl/container/flat_hash_map.h"
#include "internal/data/types.h"

namespace lq::gameplay {

struct scoreBonusEntry {
  std::string Label;
  std::int64_t Amount = 0;
};

struct scoreSkillState {
  double mult = 1;  // 1 to 25, raised by rushed waves
  std::string multText;
  std::int64_t multTextValue = -1;  // mult × 100 that multText was built for
  double waveElapsed = 0;
  double waveTargetTime = 0;
  std::int64_t waveBonus = 0;
  bool waveBonusActive = false;
  bool livesLost = false;
  bool paused = false;
  std::int64_t wavesTotal = 0;
  std::int64_t wavesEarly = 0;
  absl::flat_hash_map<data::TowerID, bool> towerTypes;
  std::vector<scoreBonusEntry> endBreakdown;
};

inline constexpr double kScoreMultCap = 25.0;

// The multiplier label for mult × 100 rounded: ×1.1, ×1.21, ×25.
std::string scoreMultLabel(std::int64_t hundredths);

}  // namespace lq::gameplay
