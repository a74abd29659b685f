#include "internal/save/versus_progression.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "internal/data/versus_live.h"
#include "internal/data/versus_progression.h"
#include "internal/save/applied_results.h"
#include "internal/save/profile.h"

namespace lq::save {
namespace {

constexpr std::int64_t kMaxXP = data::VersusCareerRankXP.back();  // rank 15's threshold is also the cap

// The towers a live versus match can field; heroes are not on it.
bool onRoster(std::string_view tower) {
  static const std::array<std::string, 16> roster = data::DefaultProductionVersusRules().TowerRoster;
  return std::find(roster.begin(), roster.end(), tower) != roster.end();
}

}  // namespace

std::int64_t versusRank(std::int64_t xp) { return data::VersusCareerRankFromXP(xp); }

void initVersusCareer(PlayerData& d) {
  VersusCareerProgress& c = d.VersusCareer;
  if (!c.TowerMastery) c.TowerMastery.emplace();
  if (!c.CosmeticUnlocks) c.CosmeticUnlocks.emplace();
  c.XP = std::clamp<std::int64_t>(c.XP, 0, kMaxXP);
  if (c.Matches < 0) c.Matches = 0;
  if (c.Wins < 0 || c.Wins > c.Matches) c.Wins = 0;
  if (c.Draws < 0 || c.Draws > c.Matches - c.Wins) c.Draws = 0;
  absl::erase_if(*c.TowerMastery, [](const auto& e) { return !onRoster(e.first) || e.second < 0; });

  const std::int64_t rank = versusRank(c.XP);
  auto earned = [rank](std::string_view id) {
    std::optional<data::VersusCareerUnlock> u = data::VersusCareerUnlockByID(id);
    return u && u->Rank <= rank;
  };
  absl::erase_if(*c.CosmeticUnlocks, [&](const auto& e) { return !e.second || !earned(e.first); });
  for (data::VersusCareerUnlock& u : data::VersusCareerUnlocksThroughRank(rank)) {
    c.CosmeticUnlocks->insert_or_assign(std::move(u.ID), true);
  }
  canonicalAppliedResults(d.AppliedVersusResults);
}

}  // namespace lq::save
