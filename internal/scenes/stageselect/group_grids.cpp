// The five group landing grids and the transitions between a grid and its
// pages: a sound, 0.2 s of darkening with input ignored, then the switch.
#include <array>
#include <string>

#include "internal/productcatalog/catalog.h"
#include "internal/scenes/stageselect/stageselect.h"

namespace lq::stageselect {
namespace {

// Status lines of the PLAY cards, formatted once.
const std::array<std::string, 76>& campaignProgressLabels() {
  static const std::array<std::string, 76> kLabels = [] {
    std::array<std::string, 76> labels;
    for (std::size_t c = 0; c < labels.size(); ++c) labels[c] = std::to_string(c) + "/75";
    return labels;
  }();
  return kLabels;
}

const std::array<std::string, 6>& endlessGateLabels() {
  static const std::array<std::string, 6> kLabels = [] {
    std::array<std::string, 6> labels;
    for (std::size_t g = 0; g < labels.size(); ++g) labels[g] = std::to_string(g) + "/5";
    return labels;
  }();
  return kLabels;
}

std::string_view campaignStatus(Scene& s) {
  int64_t done = 0;
  for (const LevelInfo& l : s.levels()) done += l.Completed ? 1 : 0;
  return campaignProgressLabels()[static_cast<std::size_t>(std::clamp<int64_t>(done, 0, 75))];
}
std::string_view dailyStatus(Scene&) { return "Today"; }
std::string_view endlessStatus(Scene& s) {
  const int64_t gates = s.saveManager() != nullptr ? s.saveManager()->GetEndlessGateHighestUnlocked() + 1 : 0;
  return endlessGateLabels()[static_cast<std::size_t>(std::clamp<int64_t>(gates, 0, 5))];
}
std::string_view multiplayerStatus(Scene&) { return "CO-OP \u00b7 VS"; }

gridCardDef modeCard(std::string_view id, Tab tab, int64_t sub, std::string_view (*status)(Scene&)) {
  const productcatalog::Mode* m = productcatalog::FindMode(id);
  return {tab, sub, m->UILabel, m->Summary, status, {}};
}

const std::array<gridCardDef, 7>& playGridCards() {
  static const std::array<gridCardDef, 7> kCards = {
      modeCard("campaign", TabStages, 0, campaignStatus),  modeCard("daily", TabDaily, -1, dailyStatus),
      modeCard("endless", TabEndless, -1, endlessStatus),  modeCard("custom", TabCustom, -1, nullptr),
      modeCard("gauntlet", TabStages, 1, nullptr),         modeCard("rogue", TabRogue, -1, nullptr),
      modeCard("multiplayer", TabMultiplayer, -1, multiplayerStatus),
  };
  return kCards;
}

constexpr gridCardDef kArmoryCards[] = {
    {TabTowers, -1, "TOWERS", "Browse all 16 towers. View stats, synergies, and skill trees with 208 upgrades."},
    {TabUpgrades, -1, "UPGRADES",
     "Spend stars on permanent upgrades for towers and ZAVO. Use mastery stars for mastery perks."},
    {TabHeroes, -1, "HEROES", "Select your hero tower. Each hero has unique abilities and changes ZAVO's powers."},
};
constexpr gridCardDef kCodexCards[] = {
    {TabTraining, -1, "TRAINING",
     "Practice basic defense, heroes, specialist towers, and combat abilities. No progress or currency is at risk."},
    {TabGlossary, -1, "GLOSSARY", "Encyclopedia of enemies, towers, corruptions, and synergies with detailed stats."},
    {TabTransmissions, -1, "ZAVO", "ZAVO's narrative transmissions. Briefings, boss encounters, and story dialogue."},
    {TabAchievements, -1, "ACHIEVEMENTS", "Track your progress across all game modes. Unlock challenges and earn rewards."},
    {TabStats, -1, "STATS", "Lifetime statistics. Wins, losses, enemies killed, and detailed breakdowns."},
    {TabReplays, -1, "REPLAYS", "Watch recorded replays of your past games."},
};
const std::array<gridCardDef, 3>& experimentalGridCards() {
  static const std::array<gridCardDef, 3> kCards = {
      modeCard("escalation", TabEscalation, -1, nullptr),
      modeCard("maze", TabMaze, -1, nullptr),
      modeCard("synesthesia", TabSynesthesia, -1, nullptr),
  };
  return kCards;
}
constexpr gridCardDef kOptionsCards[] = {
    {TabOptions, 0, "VIDEO", "Display, resolution, and the graphics preset. The settings most players touch."},
    {TabOptions, 1, "GRAPHICS", "Quality and post-processing detail. Presets manage these unless you want the knobs."},
    {TabOptions, 2, "AUDIO", "Output device and volume for music and effects."},
    {TabOptions, 3, "GAME", "Gameplay feedback, cursor, haptics, and keybindings."},
    {TabOptions, 4, "ACCESSIBILITY", "Text scale, high contrast, colorblind assistance, and photosensitivity protection."},
    {TabOptions, 5, "SYSTEM", "Diagnostics and save management."},
};

}  // namespace

groupGridView gridView(TabGroup g) {
  switch (g) {
    case GroupPlay: return {playGridCards(), "SELECT MODE"};
    case GroupArsenal: return {kArmoryCards, "ARMORY"};
    case GroupCodex: return {kCodexCards, "CODEX"};
    case GroupExperimental: return {experimentalGridCards(), "EXPERIMENTAL"};
    case GroupOptions: return {kOptionsCards, "OPTIONS"};
    default: return {};
  }
}

namespace {

int columnsFor(std::size_t n) { return n <= 4 ? 2 : 3; }

}  // namespace

void Scene::updateGroupGrid(TabGroup group) {
  const groupGridView grid = gridView(group);
  computeGridLayoutInto(grid.cards, columnsFor(grid.cards.size()));
  const int64_t chosen = updateModeGrid(grid.cards, gridHovers_[group]);
  if (group == GroupPlay && chosen == 0 && highlightCampaign_) {
    highlightCampaign_ = false;
    highlightLevel1Start_ = true;
    selectedLevel_ = 0;
  }
  if (chosen >= 0) gridDrillIn(group, chosen);
}

void Scene::drawGroupGrid(engine::Image* screen, TabGroup group) {
  const groupGridView grid = gridView(group);
  const double titleY = computeGridLayoutInto(grid.cards, columnsFor(grid.cards.size()));
  drawModeGrid(screen, grid.title, tabGroups()[group].color, gridHovers_[group], grid.cards, titleY);
}

void Scene::gridDrillIn(TabGroup group, int64_t index) {
  const groupGridView grid = gridView(group);
  if (index < 0 || index >= static_cast<int64_t>(grid.cards.size())) return;
  playSound(menuservices::kSoundConfirm);
  const gridCardDef& card = grid.cards[static_cast<std::size_t>(index)];
  gridDrillTimer_ = 0.2;
  gridDrillPending_ = {drillAction::GridIn, group, card.tab, card.subIndex};
}

void Scene::gridDrillOut(TabGroup group) {
  playSound(menuservices::kSoundCancel);
  gridDrillTimer_ = 0.2;
  gridDrillPending_ = {drillAction::GridOut, group};
}

void Scene::runDrillAction() {
  const drillAction action = std::exchange(gridDrillPending_, {});
  if (action.kind == drillAction::GridOut) {
    gridModes_[action.group] = true;
    gridHovers_[action.group] = -1;
    tabFadeAlpha_ = 0;
    cachedFooterTab_ = -1;
    return;
  }
  if (action.kind != drillAction::GridIn) return;
  gridModes_[action.group] = false;
  for (const subTabDef& e : tabGroups()[action.group].subTabs) {
    if (e.tab == action.tab && (!tabHasSubIndex(e.tab) || e.subIndex == action.subIndex)) {
      activateSubTabInternal(e, true);
      break;
    }
  }
  cachedFooterTab_ = -1;
}

}  // namespace lq::stageselect
