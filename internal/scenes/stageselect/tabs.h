// The hub's tabs and the seven groups that list them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/color.h"

namespace lq::stageselect {

enum Tab : int64_t {
  TabStages = 0,
  TabTowers = 1,
  TabUpgrades = 2,
  TabDaily = 3,
  TabOptions = 4,
  TabGlossary = 5,
  TabTransmissions = 6,
  TabMusic = 7,
  TabAchievements = 8,
  TabCustom = 9,
  TabMultiplayer = 10,
  TabCredits = 11,
  TabRogue = 12,
  TabStats = 13,
  TabMaze = 14,
  TabHeroes = 15,
  TabReplays = 16,
  TabSynesthesia = 17,
  TabEscalation = 18,
  TabEndless = 19,
  TabEvolution = 20,
  TabTraining = 21,
};

enum TabGroup : int64_t {
  GroupPlay = 0,
  GroupArsenal = 1,
  GroupCodex = 2,
  GroupMusic = 3,
  GroupExperimental = 4,
  GroupOptions = 5,
  GroupCredits = 6,
};
inline constexpr std::size_t kGroupCount = 7;

struct subTabDef {
  Tab tab;
  int64_t subIndex;
  std::string_view label;
};

struct tabGroupDef {
  std::string_view label;
  engine::RGBA color;
  std::span<const subTabDef> subTabs;
};

const std::array<tabGroupDef, kGroupCount>& tabGroups();
TabGroup groupForTab(Tab tab, int64_t stagesSub);
bool tabHasSubIndex(Tab tab);
int64_t scrollKeyFor(Tab tab, int64_t sub);
bool isMultiTabGroup(TabGroup group);
double groupSubTabBarHeight(TabGroup group);
// The accent of a tab; cyan for a tab without one.
engine::RGBA tabColor(Tab tab);

}  // namespace lq::stageselect
