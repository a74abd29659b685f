// The versus career as the profile keeps it, and the ledger of versus match
// results already applied.
#pragma once

#include <cstdint>
#include <string>

#include "internal/save/applied_results.h"
#include "internal/save/record_types.h"

namespace lq::save {

struct VersusCareerProgress {
  std::int64_t XP = 0;  // 0 to 33000; the rank follows from it
  std::int64_t Matches = 0;
  std::int64_t Wins = 0;
  std::int64_t Draws = 0;  // losses are matches minus wins minus draws
  Map<std::string, std::int64_t> TowerMastery;  // by tower
  Map<std::string, bool> CosmeticUnlocks;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("xp", self.XP, kOmitEmpty);
    f("matches", self.Matches, kOmitEmpty);
    f("wins", self.Wins, kOmitEmpty);
    f("draws", self.Draws, kOmitEmpty);
    f("tower_mastery", self.TowerMastery, kOmitEmpty);
    f("cosmetic_unlocks", self.CosmeticUnlocks, kOmitEmpty);
  }

  friend bool operator==(const VersusCareerProgress&, const VersusCareerProgress&) = default;
};

// A versus match result already applied.
using AppliedVersusResult = AppliedResult;

struct PlayerData;

// The versus rank (1 to 15) of a career XP amount.
std::int64_t versusRank(std::int64_t xp);

// Brings the versus career of a profile within its invariants: maps present,
// counters in range, mastery only for roster towers, cosmetics exactly those
// of the ranks reached, applied results deduplicated and bounded. Idempotent;
// the caller holds the data lock.
void initVersusCareer(PlayerData& d);

}  // namespace lq::save
