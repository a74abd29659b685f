// The numbers of co-op progression: difficulties and their XP factors, the
// ranks of a Command Suite, what a finished operation pays, the sync bonus,
// and the Relay points with their three branches.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/json/writer.h"

namespace lq::data {

// 1 "Easy", 2 "Normal", 3 "Hard", 4 "Extreme"; anything else is unknown.
struct CoopDifficulty {
  std::uint8_t value = 0;

  std::string_view String() const;
  bool Valid() const { return value >= 1 && value <= 4; }
  friend bool operator==(CoopDifficulty, CoopDifficulty) = default;
  // Written as its number wherever a record holds one.
  friend void JsonWrite(base::json::Writer& w, CoopDifficulty d) { w.Uint(d.value); }
};

using CoopOperationID = std::int64_t;  // 1 to 12
using CoopRelayAxisID = std::string;

inline constexpr std::int64_t CoopMaxCommandRank = 15;
// Suite XP at which each rank 1 to 15 is reached; the last is the most a
// suite can count.
inline constexpr std::array<std::int64_t, 15> CoopCommandRankXP = {
    0, 1000, 2200, 3600, 5200, 7000, 9100, 11500, 14200, 17200, 20500, 24100, 28000, 32200, 36700};
inline constexpr std::int64_t CoopMaxCommandXP = 36700;
// In Act I a suite counts at most as this rank.
inline constexpr std::int64_t CoopActOneFieldRank = 7;

inline constexpr std::int64_t CoopRelayXPPerPoint = 1000;
inline constexpr std::int64_t CoopRelayMaxPoints = 60;
inline constexpr std::int64_t CoopRelayMaxAxisPoints = 20;

struct CoopRelayBranchDef {
  std::string_view ID;
  std::string_view Name;
  std::string_view Description;
  std::string_view AxisA;
  std::string_view AxisB;
};

// The three branches of two opposed axes each, in display order.
extern const std::array<CoopRelayBranchDef, 3> CoopRelayBranches;

// The XP factor of a difficulty in basis points; 0 for an unknown one.
std::int64_t CoopDifficultyXPBasisPoints(CoopDifficulty difficulty);

// 250 × op + 750 for operations 1 to 12; nothing otherwise.
std::optional<std::int64_t> CoopOperationBaseXP(CoopOperationID op);

// The suite XP a seat earns for finishing an operation: the base scaled by
// the bonus flags and the difficulty, rounded half up.
base::Result<std::int64_t> CoopCompletionXP(CoopOperationID op, CoopDifficulty difficulty, bool firstClear,
                                            bool integrityBonus, bool duetBonus);

// 1500 when the partner's suite outranks the seat's own by five or more.
std::int64_t CoopSyncBonusBasisPoints(std::int64_t ownRank, std::int64_t partnerRank);

std::int64_t CoopCommandXPForRank(std::int64_t rank);
std::int64_t CoopCommandRankFromXP(std::int64_t xp);

struct CoopXPToNextRank {
  std::int64_t XP = 0;
  bool AtMaxRank = false;
};
CoopXPToNextRank CoopCommandXPToNextRank(std::int64_t xp);

std::int64_t CoopActOneFieldXP(std::int64_t xp);
std::int64_t CoopActOneFieldRankFromXP(std::int64_t xp);

std::int64_t CoopRelayPointsFromXP(std::int64_t relayXP);

// Whether a Relay allocation may be used with the points earned; the first
// failure otherwise.
base::Status ValidateCoopRelayAllocation(const std::map<CoopRelayAxisID, std::int64_t, std::less<>>& allocation,
                                         std::int64_t earned);

// Whether an axis is one of the six Relay axes.
bool IsCoopRelayAxis(std::string_view axis);

}  // namespace lq::data
