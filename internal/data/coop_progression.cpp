#include "internal/data/coop_progression.h"

#include <algorithm>

#include "base/quote.h"

namespace lq::data {

const std::array<CoopRelayBranchDef, 3> CoopRelayBranches = {{
    {"hero", "Lead Signal", "Choose hero force or hero availability.", "hero_output", "hero_uptime"},
    {"economy", "Shared Supply", "Choose personal efficiency or stronger transfers.", "personal_economy",
     "transfer_efficiency"},
    {"resonance", "Linked Network", "Choose stronger Links or longer Unison windows.", "link_potency",
     "unison_duration"},
}};

std::string_view CoopDifficulty::String() const {
  switch (value) {
    case 1: return "Easy";
    case 2: return "Normal";
    case 3: return "Hard";
    case 4: return "Extreme";
    default: return "Unknown";
  }
}

std::int64_t CoopDifficultyXPBasisPoints(CoopDifficulty difficulty) {
  switch (difficulty.value) {
    case 1: return 7500;
    case 2: return 10000;
    case 3: return 15000;
    case 4: return 22500;
    default: return 0;
  }
}

std::optional<std::int64_t> CoopOperationBaseXP(CoopOperationID op) {
  if (op < 1 || op > 12) return std::nullopt;
  return 250 * op + 750;
}

base::Result<std::int64_t> CoopCompletionXP(CoopOperationID op, CoopDifficulty difficulty, bool firstClear,
                                            bool integrityBonus, bool duetBonus) {
  std::optional<std::int64_t> base = CoopOperationBaseXP(op);
  if (!base) return base::Failf("unknown co-op operation {}", op);
  const std::int64_t d = CoopDifficultyXPBasisPoints(difficulty);
  if (d == 0) return base::Failf("invalid co-op difficulty {}", difficulty.value);
  std::int64_t b = firstClear ? 12000 : 10000;
  if (integrityBonus) b += 500;
  if (duetBonus) b += 500;
  return (*base * b * d + 50'000'000) / 100'000'000;
}

std::int64_t CoopSyncBonusBasisPoints(std::int64_t ownRank, std::int64_t partnerRank) {
  const std::int64_t own = std::max<std::int64_t>(ownRank, 1);
  const std::int64_t partner = std::min(partnerRank, CoopMaxCommandRank);
  return partner - own >= 5 ? 1500 : 0;
}

std::int64_t CoopCommandXPForRank(std::int64_t rank) {
  const std::int64_t r = std::clamp<std::int64_t>(rank, 1, CoopMaxCommandRank);
  return CoopCommandRankXP[static_cast<std::size_t>(r - 1)];
}

std::int64_t CoopCommandRankFromXP(std::int64_t xp) {
  if (xp <= 0) return 1;
  for (std::int64_t rank = CoopMaxCommandRank; rank >= 2; --rank) {
    if (CoopCommandRankXP[static_cast<std::size_t>(rank - 1)] <= xp) return rank;
  }
  return 1;
}

CoopXPToNextRank CoopCommandXPToNextRank(std::int64_t xp) {
  const std::int64_t rank = CoopCommandRankFromXP(xp);
  if (rank == CoopMaxCommandRank) return {0, true};
  return {CoopCommandXPForRank(rank + 1) - std::max<std::int64_t>(xp, 0), false};
}

std::int64_t CoopActOneFieldXP(std::int64_t xp) {
  return std::clamp<std::int64_t>(xp, 0, CoopCommandXPForRank(CoopActOneFieldRank));
}

std::int64_t CoopActOneFieldRankFromXP(std::int64_t xp) { return CoopCommandRankFromXP(CoopActOneFieldXP(xp)); }

std::int64_t CoopRelayPointsFromXP(std::int64_t relayXP) {
  if (relayXP <= 0) return 0;
  return std::min(relayXP / CoopRelayXPPerPoint, CoopRelayMaxPoints);
}

bool IsCoopRelayAxis(std::string_view axis) {
  return std::ranges::any_of(CoopRelayBranches, [&](const CoopRelayBranchDef& b) {
    return b.AxisA == axis || b.AxisB == axis;
  });
}

base::Status ValidateCoopRelayAllocation(const std::map<CoopRelayAxisID, std::int64_t, std::less<>>& allocation,
                                         std::int64_t earned) {
  if (earned < 0) return base::Fail("negative earned Relay points");
  earned = std::min(earned, CoopRelayMaxPoints);
  std::int64_t total = 0;
  for (const auto& [axis, points] : allocation) {
    if (!IsCoopRelayAxis(axis)) return base::Failf("unknown Relay axis {}", base::Quote(axis));
    if (points < 0 || points > CoopRelayMaxAxisPoints) {
      return base::Failf("Relay axis {} has {} points", base::Quote(axis), points);
    }
    total += points;
  }
  if (total > earned) return base::Failf("Relay allocation uses {} of {} earned points", total, earned);
  return {};
}

}  // namespace lq::data
