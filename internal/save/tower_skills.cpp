#include "internal/save/tower_skills.h"

#include <algorithm>
#include <string>

#include "internal/data/hero_towers.h"
#include "internal/data/skill_rules.h"
#include "internal/save/go_int.h"
#include "internal/save/profile_maps.h"

namespace lq::save {
namespace {

using SkillList = std::vector<std::string>;

const SkillList* listOf(const Map<std::string, List<std::string>>& map, std::string_view tower) {
  if (!map) return nullptr;
  auto it = map->find(tower);
  return it == map->end() || !it->second ? nullptr : &*it->second;
}

bool holds(const SkillList* list, std::string_view skill) {
  return list != nullptr && std::find(list->begin(), list->end(), skill) != list->end();
}

// The list a bought node joins: the hero's own for a hero tower.
SkillList& listToExtend(PlayerData& d, std::string_view tower) {
  auto& map = data::IsHeroTower(tower) ? d.HeroSkills : d.UnlockedSkills;
  List<std::string>& list = entryLocked(map, tower);
  if (!list) list.emplace();
  return *list;
}

bool removeFirst(Map<std::string, List<std::string>>& map, std::string_view tower, std::string_view skill) {
  if (!holds(listOf(map, tower), skill)) return false;
  SkillList& list = *map->find(tower)->second;
  list.erase(std::find(list.begin(), list.end(), skill));
  return true;
}

// Returns one node's price and removes it: from the hero list when a hero
// holds it there, else from the tower list.
void refundSingleSkillLocked(PlayerData& d, std::string_view tower, const data::SkillDef& node) {
  if (node.IsAlternateMode && valueAt(d.ActiveModes, tower) == node.ModeID) entryLocked(d.ActiveModes, tower).clear();
  d.Crystals = wrapAdd(d.Crystals, node.Cost);
  if (data::IsHeroTower(tower) && removeFirst(d.HeroSkills, tower, node.ID)) return;
  removeFirst(d.UnlockedSkills, tower, node.ID);
}

}  // namespace

std::vector<data::SkillID> ownedSkillsLocked(const PlayerData& d, std::string_view tower) {
  std::vector<data::SkillID> owned;
  if (data::IsHeroTower(tower)) {
    if (const SkillList* hero = listOf(d.HeroSkills, tower)) owned = *hero;
  }
  if (const SkillList* own = listOf(d.UnlockedSkills, tower)) owned.insert(owned.end(), own->begin(), own->end());
  return owned;
}

bool isSkillUnlockedLocked(const PlayerData& d, std::string_view tower, std::string_view skill) {
  return (data::IsHeroTower(tower) && holds(listOf(d.HeroSkills, tower), skill)) ||
         holds(listOf(d.UnlockedSkills, tower), skill);
}

bool canUnlockSkillLocked(const PlayerData& d, std::string_view tower, std::string_view skill) {
  const data::SkillDef* node = data::GetSkillDef(skill);
  if (node == nullptr || isSkillUnlockedLocked(d, tower, skill)) return false;
  if (!data::IsHeroTower(tower) && !isMarked(d.UnlockedTowers, tower)) return false;
  return data::CheckSkillPurchase(data::GetTowerSkills(tower), *node, ownedSkillsLocked(d, tower), d.Crystals) ==
         data::SkillPurchase::Allowed;
}

bool unlockSkillLocked(PlayerData& d, std::string_view tower, std::string_view skill) {
  if (!canUnlockSkillLocked(d, tower, skill)) return false;
  d.Crystals = wrapSub(d.Crystals, data::GetSkillDef(skill)->Cost);
  listToExtend(d, tower).emplace_back(skill);
  return true;
}

bool refundSkillLocked(PlayerData& d, std::string_view tower, std::string_view skill) {
  const data::SkillDef* node = data::GetSkillDef(skill);
  if (node == nullptr || !isSkillUnlockedLocked(d, tower, skill)) return false;
  const data::SkillRefund refund = data::PlanSkillRefund(data::GetTowerSkills(tower), *node,
                                                         ownedSkillsLocked(d, tower), valueAt(d.ActiveModes, tower));
  for (const data::SkillDef* refunded : refund.Nodes) refundSingleSkillLocked(d, tower, *refunded);
  return true;
}

std::int64_t totalSkillInvestmentLocked(const PlayerData& d, std::string_view tower) {
  std::vector<data::SkillID> owned = ownedSkillsLocked(d, tower);
  std::int64_t total = 0;
  for (auto it = owned.begin(); it != owned.end(); ++it) {
    if (std::find(owned.begin(), it, *it) != it) continue;  // counted already
    if (const data::SkillDef* node = data::GetSkillDef(*it)) total = wrapAdd(total, node->Cost);
  }
  return total;
}

bool TowerSkills::IsSkillUnlocked(std::string_view tower, std::string_view skill) const {
  return store_.ReadProfile([&](const PlayerData& d) { return isSkillUnlockedLocked(d, tower, skill); });
}

bool TowerSkills::CanUnlockSkill(std::string_view tower, std::string_view skill) const {
  return store_.ReadProfile([&](const PlayerData& d) { return canUnlockSkillLocked(d, tower, skill); });
}

bool TowerSkills::HasSkillPrerequisite(std::string_view tower, std::string_view skill) const {
  return store_.ReadProfile([&](const PlayerData& d) {
    const data::SkillDef* node = data::GetSkillDef(skill);
    if (node == nullptr || isSkillUnlockedLocked(d, tower, skill)) return false;
    if (!data::IsHeroTower(tower) && !isMarked(d.UnlockedTowers, tower)) return false;
    return data::SkillPrerequisitesMet(data::GetTowerSkills(tower), *node, ownedSkillsLocked(d, tower));
  });
}

bool TowerSkills::UnlockSkill(std::string_view tower, std::string_view skill) {
  bool bought = false;
  store_.UpdateProfile([&](PlayerData& d) { return bought = unlockSkillLocked(d, tower, skill); });
  return bought;
}

bool TowerSkills::RefundSkill(std::string_view tower, std::string_view skill) {
  bool refunded = false;
  store_.UpdateProfile([&](PlayerData& d) { return refunded = refundSkillLocked(d, tower, skill); });
  return refunded;
}

std::vector<data::SkillID> TowerSkills::GetUnlockedSkillsForTower(std::string_view tower) const {
  std::vector<data::SkillID> owned =
      store_.ReadProfile([&](const PlayerData& d) { return ownedSkillsLocked(d, tower); });
  if (data::IsHeroTower(tower)) {
    // Each node once, where it first appears.
    auto end = owned.begin();
    for (auto it = owned.begin(); it != owned.end(); ++it) {
      if (std::find(owned.begin(), end, *it) != end) continue;
      if (end != it) *end = std::move(*it);
      ++end;
    }
    owned.erase(end, owned.end());
  }
  return owned;
}

std::int64_t TowerSkills::GetHighestTierInPath(std::string_view tower, std::string_view path) const {
  return store_.ReadProfile([&](const PlayerData& d) {
    std::int64_t highest = 0;
    for (const data::SkillID& id : ownedSkillsLocked(d, tower)) {
      const data::SkillDef* node = data::GetSkillDef(id);
      if (node != nullptr && node->Path == path) highest = std::max(highest, node->Tier);
    }
    return highest;
  });
}

std::int64_t TowerSkills::GetTotalSkillInvestment(std::string_view tower) const {
  return store_.ReadProfile([&](const PlayerData& d) { return totalSkillInvestmentLocked(d, tower); });
}

}  // namespace lq::save
