// The versus career: the experience a match earns, the 15 ranks it climbs
// through and the cosmetic each rank from 2 on grants.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "internal/data/versus_bot.h"

namespace lq::data {

// One seat's result of a match: 1 loss, 2 draw, 3 win.
struct VersusCareerOutcome {
  std::uint8_t value = 0;
  bool Valid() const { return value >= 1 && value <= 3; }
};

inline constexpr std::int64_t VersusCareerMaxRank = 15;
// Career XP at which each rank 1 to 15 begins.
inline constexpr std::array<std::int64_t, 15> VersusCareerRankXP = {
    0, 1000, 2200, 3600, 5200, 7000, 9000, 11200, 13600, 16200, 19000, 22000, 25300, 29000, 33000};

struct VersusCareerUnlock {
  std::int64_t Rank = 0;
  std::string ID;  // what the save keeps
  std::string Name;
};

// The experience a match earns: waves (at most 25 counted) and the outcome,
// scaled by the bot's level; nothing for a voided match.
base::Result<std::int64_t> VersusCareerMatchXP(VersusCareerOutcome outcome, std::int64_t wavesSurvived,
                                               VersusBotDifficulty bot, bool voided);

std::int64_t VersusCareerXPForRank(std::int64_t rank);
std::int64_t VersusCareerRankFromXP(std::int64_t xp);

// Every unlock granted up to and including the rank, in rank order.
std::vector<VersusCareerUnlock> VersusCareerUnlocksThroughRank(std::int64_t rank);
std::optional<VersusCareerUnlock> VersusCareerUnlockForRank(std::int64_t rank);
std::optional<VersusCareerUnlock> VersusCareerUnlockByID(std::string_view id);

}  // namespace lq::data
