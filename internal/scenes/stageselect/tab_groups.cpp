#include <algorithm>

#include "internal/scenes/stageselect/stageselect.h"

namespace lq::stageselect {
namespace {

constexpr subTabDef kPlay[] = {{TabStages, 0, "CAMPAIGN"}, {TabStages, 1, "GAUNTLET"}, {TabEndless, -1, "ENDLESS"},
                               {TabDaily, -1, "DAILY"},    {TabRogue, -1, "ROGUE"},    {TabCustom, -1, "CUSTOM"},
                               {TabMultiplayer, -1, "MULTIPLAYER"}};
constexpr subTabDef kArsenal[] = {{TabTowers, -1, "TOWERS"}, {TabUpgrades, -1, "UPGRADES"}, {TabHeroes, -1, "HEROES"}};
constexpr subTabDef kCodex[] = {{TabGlossary, -1, "GLOSSARY"},         {TabTraining, -1, "TRAINING"},
                                {TabTransmissions, -1, "ZAVO"},        {TabAchievements, -1, "ACHIEVEMENTS"},
                                {TabStats, -1, "STATS"},               {TabReplays, -1, "REPLAYS"}};
constexpr subTabDef kMusic[] = {{TabMusic, -1, "MUSIC"}};
constexpr subTabDef kExperimental[] = {
    {TabEscalation, -1, "ESCALATION"}, {TabMaze, -1, "MAZE"}, {TabSynesthesia, -1, "SYNESTHESIA"}};
constexpr subTabDef kOptions[] = {{TabOptions, 0, "VIDEO"}, {TabOptions, 1, "GRAPHICS"}, {TabOptions, 2, "AUDIO"},
                                  {TabOptions, 3, "GAME"},  {TabOptions, 4, "ACCESS"},   {TabOptions, 5, "SYSTEM"}};
constexpr subTabDef kCredits[] = {{TabCredits, -1, "CREDITS"}};

}  // namespace

double hubHeaderHeight = 90;
double hubListTop = 90;

const std::array<tabGroupDef, kGroupCount>& tabGroups() {
  static const std::array<tabGroupDef, kGroupCount> kGroups = {{
      {"PLAY", {0, 255, 255, 255}, kPlay},
      {"ARSENAL", {255, 0, 255, 255}, kArsenal},
      {"CODEX", {0, 255, 100, 255}, kCodex},
      {"MUSIC", {180, 100, 255, 255}, kMusic},
      {"EXPERIMENTAL", {255, 50, 200, 255}, kExperimental},
      {"OPTIONS", {255, 80, 80, 255}, kOptions},
      {"CREDITS", {255, 100, 200, 255}, kCredits},
  }};
  return kGroups;
}

TabGroup groupForTab(Tab tab, int64_t stagesSub) {
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    for (const subTabDef& e : tabGroups()[g].subTabs) {
      if (e.tab == tab && (tab != TabStages || e.subIndex == stagesSub)) return static_cast<TabGroup>(g);
    }
  }
  return GroupPlay;
}

bool tabHasSubIndex(Tab tab) { return tab == TabStages || tab == TabOptions; }

int64_t scrollKeyFor(Tab tab, int64_t sub) {
  return tabHasSubIndex(tab) && sub >= 0 ? static_cast<int64_t>(tab) * 10 + sub : static_cast<int64_t>(tab) * 10;
}

bool isMultiTabGroup(TabGroup group) { return tabGroups()[group].subTabs.size() > 1; }

double groupSubTabBarHeight(TabGroup group) {
  if (group == GroupPlay || group == GroupArsenal || group == GroupCodex) return 0;
  return isMultiTabGroup(group) ? 35 + 5 : 0;
}

engine::RGBA tabColor(Tab tab) {
  static constexpr std::array<engine::RGBA, 19> kColors = {{
      {0, 255, 255, 255},  {255, 0, 255, 255},  {255, 190, 60, 255}, {255, 150, 0, 255},  {255, 80, 80, 255},
      {0, 255, 100, 255},  {80, 180, 255, 255}, {180, 100, 255, 255}, {255, 215, 0, 255},  {100, 255, 180, 255},
      {0, 200, 255, 255},  {255, 100, 200, 255}, {200, 50, 255, 255}, {0, 200, 180, 255},  {0, 150, 255, 255},
      {255, 100, 80, 255}, {80, 180, 255, 255}, {255, 50, 200, 255}, {255, 150, 50, 255},
  }};
  const auto i = static_cast<std::size_t>(tab);
  return i < kColors.size() ? kColors[i] : engine::RGBA{0, 255, 255, 255};
}

TabGroup Scene::currentGroup() const {
  if (activeTab_ == TabEvolution) return GroupArsenal;
  return groupForTab(activeTab_, stagesSubTab_);
}

int64_t Scene::currentSubTabIndex() const {
  const TabGroup g = currentGroup();
  const int64_t cur = activeTab_ == TabStages ? stagesSubTab_ : activeTab_ == TabOptions ? optionsSubTab_ : -1;
  const auto& entries = tabGroups()[g].subTabs;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].tab == activeTab_ && (cur < 0 || entries[i].subIndex == cur)) return static_cast<int64_t>(i);
  }
  return 0;
}

void Scene::activateSubTabInternal(const subTabDef& entry, bool silent) {
  if (!savedScrollOffsets_) savedScrollOffsets_.emplace();
  const Tab tab = entry.tab;
  const int64_t sub = entry.subIndex;
  const int64_t newKey = scrollKeyFor(tab, sub);
  const auto currentSub = [&](Tab t) { return t == TabStages ? stagesSubTab_ : t == TabOptions ? optionsSubTab_ : -1; };
  const auto remembered = [&](int64_t key) {
    auto it = savedScrollOffsets_->find(key);
    return it == savedScrollOffsets_->end() ? 0.0 : it->second;
  };
  const auto setSub = [&](Tab t, int64_t s) {
    if (t == TabStages) stagesSubTab_ = s;
    if (t == TabOptions) optionsSubTab_ = s;
  };
  if (tabHasSubIndex(tab) && sub >= 0) {
    if (activeTab_ == tab && currentSub(tab) == sub) return;
    if (!silent) playSound(menuservices::kSoundConfirm);
    (*savedScrollOffsets_)[scrollKeyFor(activeTab_, currentSub(activeTab_))] = scrollOffset_;
    if (activeTab_ == tab) {
      setSub(tab, sub);
      hubListTop = hubHeaderHeight + groupSubTabBarHeight(currentGroup());
      scrollOffset_ = remembered(newKey);
      scrollVelocity_ = 0;
      tabFadeAlpha_ = 0;
      cachedFooterTab_ = -1;
      return;
    }
    activeTab_ = tab;
    setSub(tab, sub);
  } else {
    if (activeTab_ == tab) return;
    if (!silent) playSound(menuservices::kSoundConfirm);
    (*savedScrollOffsets_)[scrollKeyFor(activeTab_, currentSub(activeTab_))] = scrollOffset_;
    activeTab_ = tab;
  }
  tabFadeAlpha_ = 0;
  hubListTop = hubHeaderHeight + groupSubTabBarHeight(currentGroup());
  scrollOffset_ = remembered(newKey);
  scrollVelocity_ = 0;
  isDragging_ = false;
  cachedFooterTab_ = -1;
}

std::vector<TabGroup> Scene::availableGroups() const {
  std::vector<TabGroup> groups;
  groups.reserve(kGroupCount);
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    if (g == GroupCredits && (save_ == nullptr || !save_->IsLevelCompleted(75))) continue;
    groups.push_back(static_cast<TabGroup>(g));
  }
  return groups;
}

TabGroup Scene::cycleGroup(TabGroup current, int64_t delta) const {
  const std::vector<TabGroup> list = availableGroups();
  const auto n = static_cast<int64_t>(list.size());
  const auto it = std::find(list.begin(), list.end(), current);
  const int64_t idx = it == list.end() ? 0 : it - list.begin();
  return list[static_cast<std::size_t>(((idx + delta) % n + n) % n)];
}

bool& Scene::gridMode(TabGroup group) { return gridModes_[group]; }
int64_t& Scene::gridHover(TabGroup group) { return gridHovers_[group]; }

bool Scene::topLevelGridVisible() const {
  const TabGroup g = currentGroup();
  if (g == GroupMusic || g == GroupCredits) return false;
  return gridModes_[g];
}

std::string Scene::buildFooterText() const {
  if (topLevelGridVisible()) return "[ESC] Back  |  [TAB] Next Tab  |  [Arrows] Select  |  [Enter] Open";
  std::string text = isMultiTabGroup(currentGroup()) ? "[ESC] Back  |  [TAB] Next Tab  |  [L2/R2] Sub-Tab  |  [D] Daily"
                                                     : "[ESC] Back  |  [TAB] Next Tab  |  [D] Daily";
  switch (activeTab_) {
    case TabStages: text += "  |  [E] Endless  |  [PgUp/PgDn] Scroll"; break;
    case TabTowers: text += "  |  [Enter] View Skills"; break;
    case TabUpgrades: text += "  |  [R] Refund All"; break;
    case TabDaily: text += "  |  [Enter] Start Trial"; break;
    case TabOptions: text += "  |  [Enter] Toggle Option"; break;
    case TabGlossary: text += "  |  [Up/Down] Navigate  |  [1/2/3] Section"; break;
    case TabTransmissions: text += "  |  [Up/Down] Navigate"; break;
    case TabMusic: text += "  |  [Up/Down] Select  |  [Enter] Play  |  [Space] Pause  |  [/] Prev/Next"; break;
    case TabCustom: text += "  |  [N] New  |  [Enter] Play  |  [E] Edit"; break;
    case TabMultiplayer: text += "  |  [H] Host  |  [J] Join"; break;
    case TabCredits: text += "  |  Thank you for playing!"; break;
    case TabRogue: text += "  |  [Enter] Start Run"; break;
    case TabStats: text += "  |  [PgUp/PgDn] Scroll"; break;
    case TabHeroes: text += "  |  [Up/Down] Select  |  [Enter] Activate"; break;
    case TabReplays: text += "  |  [Up/Down] Select  |  [Enter] Watch  |  [Del] Delete  |  [Left/Right] Page"; break;
    case TabSynesthesia: text += "  |  Type file path  |  [Enter] Analyze  |  [Enter] Play"; break;
    case TabEscalation: text += "  |  [Up/Down] Select Level  |  [Enter] Start Escalation"; break;
    case TabEvolution: text += "  |  [Up/Down] Select  |  [Enter] Inspect"; break;
    case TabTraining: text += "  |  [Up/Down] Select  |  [Enter] Practice"; break;
    case TabAchievements:
    case TabMaze:
    case TabEndless: break;
  }
  return text;
}

}  // namespace lq::stageselect
