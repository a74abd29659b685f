#include "internal/save/versus_progression.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "internal/save/applied_results.h"
#include "internal/save/profile.h"

namespace lq::save {
namespace {

// Career XP from which each rank counts; rank 15's threshold is also the cap.
constexpr std::array<std::int64_t, 16> kRankXP = {0,    0,     1000,  2200,  3600,  5200,  7000,  9000,
                                                  11200, 13600, 16200, 19000, 22000, 25300, 29000, 33000};
constexpr std::int64_t kMaxXP = kRankXP[15];

struct CosmeticUnlock {
  std::int64_t rank;
  std::string_view id;
};

// One cosmetic per rank from 2 to 15.
constexpr std::array<CosmeticUnlock, 14> kCosmeticUnlocks = {{
    {2, "loadout_delta"},
    {3, "waveform_phase"},
    {4, "banner_first_breach"},
    {5, "arena_resonant"},
    {6, "deploy_echo"},
    {7, "waveform_spectral"},
    {8, "title_signal_runner"},
    {9, "ultimate_prismatic"},
    {10, "announcer_breach"},
    {11, "arena_sudden_death"},
    {12, "banner_countermeasure"},
    {13, "waveform_dual_phase"},
    {14, "title_breach_architect"},
    {15, "arena_mirror_master"},
}};

// The towers a live versus match can field; heroes are not on it.
constexpr std::array<std::string_view, 16> kVersusRoster = {
    "pulse", "beam",      "rapid",   "splash", "slowing", "poison",   "sniper", "missile",
    "tesla", "disruptor", "gravity", "drone",  "prism",   "sentinel", "nexus",  "tempo",
};

bool onRoster(std::string_view tower) {
  return std::find(kVersusRoster.begin(), kVersusRoster.end(), tower) != kVersusRoster.end();
}

}  // namespace

std::int64_t versusRank(std::int64_t xp) {
  if (xp <= 0) return 1;
  for (std::int64_t rank = 15; rank >= 2; --rank) {
    if (xp >= kRankXP[rank]) return rank;
  }
  return 1;
}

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
    for (const CosmeticUnlock& u : kCosmeticUnlocks) {
      if (u.id == id) return u.rank <= rank;
    }
    return false;
  };
  absl::erase_if(*c.CosmeticUnlocks, [&](const auto& e) { return !e.second || !earned(e.first); });
  for (const CosmeticUnlock& u : kCosmeticUnlocks) {
    if (u.rank <= rank) c.CosmeticUnlocks->insert_or_assign(std::string(u.id), true);
  }
  canonicalAppliedResults(d.AppliedVersusResults);
}

}  // namespace lq::save
