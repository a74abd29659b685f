#include "internal/data/gauntlet.h"

#include <mutex>

#include "internal/data/levels.h"
#include "internal/data/table_modifier.h"

namespace lq::data {
namespace {

using M = Modifier;

Modifier fastEnemies(double speed) {
  return tableModifier("fast_enemies", "Swift Assault", "", {{&M::EnemySpeedMult, speed}});
}
Modifier expensiveTowers(double cost) {
  return tableModifier("expensive_towers", "Premium Parts", "", {{&M::TowerCostMult, cost}});
}
Modifier ironLives() {
  return tableModifier("iron_lives", "Iron Lives", "", {{&M::StartingLivesMult, 0.5}});
}
Modifier shortRange() {
  return tableModifier("short_range", "Close Quarters", "", {{&M::TowerRangeMult, 0.75}});
}
Modifier toughEnemies() {
  return tableModifier("tough_enemies", "Fortified", "", {{&M::EnemyHealthMult, 1.3}});
}

std::vector<GauntletDef> authoredGauntlets() {
  return {
      {"boot_camp", "Boot Camp",
       "Introduction to gauntlet challenges. Three early levels, no modifiers.", {1, 2, 3}, {}, {},
       1},
      {"speed_demon", "Speed Demon", "Complete five levels with enemies moving 30% faster.",
       {5, 9, 14, 18, 23}, {fastEnemies(1.3)}, {}, 2},
      {"minimalist_run", "Minimalist Run",
       "Four levels with tower costs doubled. Efficiency is survival.", {4, 11, 19, 27},
       {expensiveTowers(2.0)}, {}, 3},
      {"iron_man", "Iron Man", "Five mid-game levels with halved starting lives.",
       {15, 25, 35, 45, 50}, {ironLives()}, {}, 3},
      {"tower_master", "Tower Master", "Four levels using only Pulse, Beam, and Slowing towers.",
       {8, 16, 24, 32}, {}, {"pulse", "beam", "slowing"}, 3},
      {"purist_path", "Purist Path", "Five levels with no ZAVO abilities. Towers reduced range.",
       {20, 30, 40, 50, 60}, {shortRange()}, {}, 4},
      {"armored_siege", "Armored Siege",
       "Four levels against fortified enemies with 30% bonus health.", {12, 24, 36, 48},
       {toughEnemies()}, {}, 3},
      {"final_stand", "Final Stand",
       "Three endgame levels with fortified, swift, and premium modifiers stacked.", {45, 60, 75},
       {toughEnemies(), fastEnemies(1.2), expensiveTowers(1.25)}, {}, 5},
      {"boss_rush", "Boss Rush", "Five bosses, HELIX to OMEGA. Every modifier active. No mercy.",
       {15, 30, 45, 60, 75}, {toughEnemies(), fastEnemies(1.2), expensiveTowers(1.25), ironLives()},
       {}, 6},
  };
}

struct FieldedGauntlets {
  std::mutex mu;
  std::vector<GauntletDef> list;
};

FieldedGauntlets& fielded() {
  static FieldedGauntlets cache;
  return cache;
}

}  // namespace

std::vector<GauntletDef> buildFilteredGauntlets(std::int64_t levelCount) {
  std::vector<GauntletDef> out;
  for (GauntletDef& gauntlet : authoredGauntlets()) {
    std::erase_if(gauntlet.Levels, [levelCount](std::int64_t level) { return level < 1 || level > levelCount; });
    if (gauntlet.Levels.size() >= 2) out.push_back(std::move(gauntlet));
  }
  return out;
}

const std::vector<GauntletDef>& AllGauntlets() {
  FieldedGauntlets& cache = fielded();
  std::lock_guard lock(cache.mu);
  if (cache.list.empty()) cache.list = buildFilteredGauntlets(TotalLevels());
  return cache.list;
}

const GauntletDef* GetGauntlet(std::string_view id) {
  for (const GauntletDef& gauntlet : AllGauntlets()) {
    if (gauntlet.ID == id) return &gauntlet;
  }
  return nullptr;
}

}  // namespace lq::data
