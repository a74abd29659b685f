// The build roster: the tower types the player may build in this encounter,
// in sidebar order, and the hotkeys that address it (H for the hero, 1 to 8
// and Ctrl+1 to 8 for the regular entries in order).
#include <algorithm>
#include <array>
#include <string_view>

#include "internal/data/gauntlet.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/tower_roster.h"

namespace lq::gameplay {
namespace {

constexpr std::array<std::string_view, 16> kVersusRoster = {
    "pulse", "beam", "rapid", "splash", "slowing", "poison", "sniper", "missile",
    "tesla", "disruptor", "gravity", "drone", "prism", "sentinel", "nexus", "tempo"};

constexpr std::string_view kDefaultSources[] = {"pulse", "missile"};

bool contains(std::span<const data::TowerID> list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

bool isHeroType(std::string_view id) {
  const data::TowerDef* def = data::GetTower(id);
  return def != nullptr && def->IsHero;
}

std::span<const data::TowerID> Scene::getUnlockedTowers() {
  std::vector<data::TowerID>& out = unlockedTowerScratch;
  out.clear();
  auto add = [&out](std::string_view id) { out.emplace_back(id); };
  if (gameMode == GameMode::Versus) {
    for (std::string_view id : kVersusRoster) add(id);
    return out;
  }
  if (gameMode == GameMode::TutorialChallenge && challenge.def) return challengeRoster();
  const data::TowerID& hero = selectedHeroID;
  std::vector<data::TowerID>& sources = unlockedTowerSourceScratch;
  sources.clear();
  if (saveManager == nullptr) {
    for (std::string_view id : kDefaultSources) sources.emplace_back(id);
  } else if (unlockedTowerReader != nullptr) {
    unlockedTowerReader->GetUnlockedTowersInto(sources);
  } else {
    sources = saveManager->GetUnlockedTowers();
  }
  const bool flyersSeen = gameMode == GameMode::Coop ||
                          (saveManager != nullptr && saveManager->HasSeenFlyingEnemies());
  std::span<const data::TowerID> allowed;
  if (gameMode == GameMode::Gauntlet && gauntletDef != nullptr) allowed = gauntletDef->AllowedTowers;
  if (gameMode == GameMode::Custom) allowed = custom.allowedTowers;

  const bool heroListed = !hero.empty() && heroTower == nullptr && isHeroType(hero);
  if (heroListed) add(hero);
  if (gameMode == GameMode::Normal && levelNum == 1) return out;
  for (const data::TowerID& id : sources) {
    if (id == "missile" && !alerts.flyingShown && !flyersSeen) continue;
    if (!allowed.empty() && !contains(allowed, id)) continue;
    if (isHeroType(id)) continue;
    add(id);
  }
  return out;
}

// A selection the new roster no longer offers moves to its first entry
// (none for an empty roster), and the placement preview goes away with it.
void Scene::refreshTowerRosterSelection() {
  const std::span<const data::TowerID> roster = getUnlockedTowers();
  sel.cachedUnlocked.assign(roster.begin(), roster.end());
  uiAnim.towerSidebarDirty = true;
  if (contains(sel.cachedUnlocked, sel.tower)) return;
  sel.tower = sel.cachedUnlocked.empty() ? data::TowerID() : sel.cachedUnlocked.front();
  sel.towerTime = 0;
  sel.previewActive = false;
}

void Scene::selectTowerGridIndex(std::size_t index) {
  if (index >= sel.cachedUnlocked.size()) return;
  sel.tower = sel.cachedUnlocked[index];
  sel.towerTime = 0;
  clearSelection();
}

std::pair<std::int64_t, bool> towerRegularOrdinalForIndex(std::span<const data::TowerID> roster,
                                                          std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(roster.size())) return {0, false};
  if (isHeroType(roster[static_cast<std::size_t>(index)])) return {0, false};
  std::int64_t regular = 0;
  for (std::int64_t i = 0; i < index; ++i) regular += isHeroType(roster[static_cast<std::size_t>(i)]) ? 0 : 1;
  return {regular, true};
}

std::string towerHotkeyLabelForIndex(std::span<const data::TowerID> roster, std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(roster.size())) return {};
  if (isHeroType(roster[static_cast<std::size_t>(index)])) return "H";
  const auto [k, ok] = towerRegularOrdinalForIndex(roster, index);
  if (!ok || k >= 16) return {};
  return k < 8 ? std::to_string(k + 1) : "C" + std::to_string(k - 7);
}

std::pair<std::int64_t, bool> towerHotkeyPressedIndex(std::span<const data::TowerID> roster,
                                                      const TowerHotkeys& keys) {
  const auto n = static_cast<std::int64_t>(roster.size());
  if (keys.hero) {
    for (std::int64_t i = 0; i < n; ++i) {
      if (isHeroType(roster[static_cast<std::size_t>(i)])) return {i, true};
    }
    return {0, false};
  }
  for (std::int64_t digit = 0; digit < 8; ++digit) {
    if (!keys.digits[static_cast<std::size_t>(digit)]) continue;
    const std::int64_t wanted = digit + (keys.ctrl ? 8 : 0);
    for (std::int64_t i = 0; i < n; ++i) {
      const auto [k, ok] = towerRegularOrdinalForIndex(roster, i);
      if (ok && k == wanted) return {i, true};
    }
    return {0, false};
  }
  return {0, false};
}

}  // namespace lq::gameplay
