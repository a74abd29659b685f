// Fixtures for the hero tower tests: a save manager that holds a selected
// hero and each hero's stored experience and records what the encounter
// adds, and an achievements view that records the hero levels it is told.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay::testing {

// Its records are reserved up front, so storing during an armed tick
// allocates nothing as long as the hero has an entry.
class HeroSaves : public RecordingSaveManager {
public:
  HeroSaves() { added.reserve(16); }
  std::string GetSelectedHero() override { return selectedHero; }
  std::int64_t GetHeroXP(std::string_view hero) override {
    auto it = heroXP.find(std::string(hero));
    return it == heroXP.end() ? 0 : it->second;
  }
  void AddHeroXP(std::string_view hero, std::int64_t amount) override {
    added.emplace_back(std::string(hero), amount);
    auto it = heroXP.find(std::string(hero));
    if (it != heroXP.end())
      it->second += amount;
  }

  std::string selectedHero;
  std::map<std::string, std::int64_t> heroXP; // only heroes with an entry gain
  std::vector<std::pair<std::string, std::int64_t>> added;
};

class HeroLevelAchievements : public AchievementsView {
public:
  void OnHeroLevel(std::string_view hero, std::int64_t level) override {
    levels.emplace_back(std::string(hero), level);
  }
  std::vector<std::pair<std::string, std::int64_t>> levels;
};

} // namespace lq::gameplay::testing
