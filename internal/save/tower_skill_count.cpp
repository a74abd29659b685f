#include "internal/save/tower_skill_count.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "internal/data/hero_towers.h"
#include "internal/data/towers.h"

namespace lq::save {
namespace {

std::span<const std::string> listOf(const Map<std::string, List<std::string>>& map, std::string_view tower) {
  if (!map) return {};
  auto it = map->find(tower);
  return it == map->end() || !it->second ? std::span<const std::string>{} : std::span<const std::string>(*it->second);
}

bool inPrefix(std::span<const std::string> list, std::size_t end, const std::string& id) {
  return std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(end), id) !=
         list.begin() + static_cast<std::ptrdiff_t>(end);
}

// A hero's distinct hero nodes, plus its distinct tower nodes that the hero
// list lacks. Repeats are found by scanning, so nothing is allocated.
std::int64_t heroCount(std::span<const std::string> hero, std::span<const std::string> own) {
  std::int64_t count = 0;
  for (std::size_t i = 0; i < hero.size(); ++i) count += !inPrefix(hero, i, hero[i]);
  for (std::size_t i = 0; i < own.size(); ++i)
    count += !inPrefix(own, i, own[i]) && !inPrefix(hero, hero.size(), own[i]);
  return count;
}

}  // namespace

std::int64_t countUnlockedTowerSkillsLocked(const PlayerData& d) {
  std::int64_t count = 0;
  for (std::string_view tower : data::TowerUnlockOrder) {
    std::span<const std::string> own = listOf(d.UnlockedSkills, tower);
    count +=
        data::IsHeroTower(tower) ? heroCount(listOf(d.HeroSkills, tower), own) : static_cast<std::int64_t>(own.size());
  }
  return count;
}

std::int64_t TowerSkillCount::CountUnlockedTowerSkills() const {
  return store_.ReadProfile([](const PlayerData& d) { return countUnlockedTowerSkillsLocked(d); });
}

}  // namespace lq::save
