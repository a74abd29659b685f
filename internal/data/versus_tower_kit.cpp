#include "internal/data/versus_tower_kit.h"

#include "internal/data/hero_towers.h"
#include "internal/data/skills.h"
#include "internal/data/towers.h"

namespace lq::data {

std::vector<std::string> ProductionVersusTowerKit::SkillIDs() const {
  std::vector<std::string> ids;
  ids.reserve(ModeCount + 1u);
  for (std::size_t i = 0; i < ModeCount; ++i) ids.push_back(ModeSkills[i]);
  if (!UltimateSkill.empty()) ids.push_back(UltimateSkill);
  return ids;
}

std::optional<ProductionVersusTowerKit> ProductionVersusTowerKitFor(std::string_view tower) {
  if (GetTower(tower) == nullptr || IsHeroTower(tower)) return std::nullopt;
  ProductionVersusTowerKit kit{.Tower = std::string(tower)};
  for (const SkillDef* node : GetTowerSkills(tower)) {
    if (node == nullptr || node->TowerID != tower) return std::nullopt;
    if (node->IsAlternateMode) {
      if (node->ModeID.empty() || kit.ModeCount >= kit.Modes.size()) return std::nullopt;
      for (std::size_t i = 0; i < kit.ModeCount; ++i) {
        if (kit.Modes[i] == node->ModeID || kit.ModeSkills[i] == node->ID) return std::nullopt;
      }
      kit.ModeSkills[kit.ModeCount] = node->ID;
      kit.Modes[kit.ModeCount] = node->ModeID;
      ++kit.ModeCount;
    }
    if (node->Tier == 5) {
      if (node->Path != "ultimate" || node->IsAlternateMode || !kit.UltimateSkill.empty()) return std::nullopt;
      kit.UltimateSkill = node->ID;
    }
  }
  if (kit.ModeCount == 0 || kit.UltimateSkill.empty()) return std::nullopt;
  return kit;
}

}  // namespace lq::data
