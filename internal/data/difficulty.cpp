#include "internal/data/difficulty.h"

#include <string>

namespace lq::data {
namespace {

struct Tier {
  std::string_view name;
  RGBA color;
  double crystalMult;
  // The modifier record, in Modifier's field order.
  std::string_view id, modName, description;
  double enemyHealth, enemySpeed, enemyDamage, towerDamage, towerRange, towerCost,
      towerFireRate, currency, startingLives;
};

constexpr Tier tiers[] = {
    {"EASY", {0, 255, 100, 255}, 0.5, "diff_easy", "Easy", "Reduced difficulty",
     0.7, 0.85, 1.0, 1.15, 1.0, 0.9, 0, 1.15, 1.25},
    {"NORMAL", {0, 255, 255, 255}, 1.0, "diff_normal", "Normal", "Standard difficulty",
     1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 1.0, 1.0},
    {"HARD", {255, 150, 0, 255}, 1.5, "diff_hard", "Hard", "Increased difficulty",
     1.4, 1.15, 1.0, 0.9, 1.0, 1.15, 0, 0.85, 0.75},
    {"EXTREME", {255, 50, 50, 255}, 2.0, "diff_extreme", "Extreme", "Maximum difficulty",
     2.0, 1.3, 1.0, 0.8, 1.0, 1.3, 0, 0.75, 0.5},
};

const Tier& tierOf(DifficultyTier tier) {
  auto index = static_cast<std::int64_t>(tier);
  return index >= 0 && index < 4 ? tiers[index] : tiers[1];
}

}  // namespace

std::string_view Name(DifficultyTier tier) { return tierOf(tier).name; }
RGBA Color(DifficultyTier tier) { return tierOf(tier).color; }
double CrystalMult(DifficultyTier tier) { return tierOf(tier).crystalMult; }

std::int64_t DiffKey(std::int64_t level, DifficultyTier tier) {
  // Wraps like the save format's 64-bit integers instead of overflowing.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(level) * 4 +
                                   static_cast<std::uint64_t>(tier));
}

Modifier DifficultyModifier(DifficultyTier tier) {
  const Tier& t = tierOf(tier);
  return {.ID = std::string(t.id),
          .Name = std::string(t.modName),
          .Description = std::string(t.description),
          .EnemyHealthMult = t.enemyHealth,
          .EnemySpeedMult = t.enemySpeed,
          .EnemyDamageMult = t.enemyDamage,
          .TowerDamageMult = t.towerDamage,
          .TowerRangeMult = t.towerRange,
          .TowerCostMult = t.towerCost,
          .TowerFireRateMult = t.towerFireRate,
          .CurrencyMult = t.currency,
          .StartingLivesMult = t.startingLives};
}

}  // namespace lq::data
