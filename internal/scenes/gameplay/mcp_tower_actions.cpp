// The tower actions of the developer automation: place, upgrade, sell, undo,
// mode cycling, targeting and the ultimate. Each checks in a fixed order and
// answers a refusal with a sentence that tells the agent what to do next;
// what it does, it does through the player's own routines (the placement
// rule, the price rules, the build, the sale, the undo), so replays and the
// event ring see the action exactly as if the player had made it.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/quote.h"
#include "internal/data/towers.h"
#include "internal/game/layout.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/tower_modes.h"

namespace lq::gameplay {
namespace {

constexpr double kUndoWindowSeconds = 3.0;

// The automation's targeting names, in lower case.
constexpr std::array<std::pair<std::string_view, data::TargetMode>, 10> kTargetModeNames = {{
    {"default", data::TargetMode::Default},
    {"first", data::TargetMode::First},
    {"last", data::TargetMode::Last},
    {"strongest", data::TargetMode::Strongest},
    {"closest", data::TargetMode::Nearest},
    {"weakest", data::TargetMode::Weakest},
    {"fastest", data::TargetMode::Fastest},
    {"farthest", data::TargetMode::Farthest},
    {"armored", data::TargetMode::Armored},
    {"shielded", data::TargetMode::Shielded},
}};

std::string sortedJoined(std::vector<std::string> ids) {
  std::sort(ids.begin(), ids.end());
  return fmt::format("{}", fmt::join(ids, ", "));
}

// "pulse (id 3)".
std::string named(const Tower& t) { return fmt::format("{} (id {})", t.Def != nullptr ? t.Def->ID : "", t.ID); }

}  // namespace

std::int64_t Scene::mcpReportedUpgradeCost(const Tower& t) const {
  if (!t.CanUpgrade() || (custom.maxUpgrade >= 0 && t.Level >= custom.maxUpgrade)) return 0;
  return towerUpgradePrice(t);
}

base::Result<std::string> Scene::MCPPlaceTower(std::string_view towerID, double x, double y) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  const data::TowerDef* def = data::GetTower(towerID);
  if (def == nullptr) {
    std::vector<std::string> ids(data::TowerUnlockOrder.begin(), data::TowerUnlockOrder.end());
    return base::Failf("unknown tower id {} — valid ids: {}", base::Quote(towerID), sortedJoined(std::move(ids)));
  }
  // Both in 0..1: fractions of the screen, as click takes them.
  if (x >= 0 && x <= 1 && y >= 0 && y <= 1) {
    x *= static_cast<double>(game::BaseRefWidth);
    y *= static_cast<double>(game::BaseRefHeight);
  }
  if (!devConsolePerfTest) {
    const std::span<const data::TowerID> roster = getUnlockedTowers();
    if (std::find(roster.begin(), roster.end(), towerID) == roster.end()) {
      return base::Failf(
          "{} is not in this run's tower roster (locked, mode-restricted, or hero not selected) — available: {}",
          towerID, sortedJoined(std::vector<std::string>(roster.begin(), roster.end())));
    }
  }
  if (def->IsHero && heroTower != nullptr) return base::Fail("a hero tower is already deployed (one hero per match)");
  if (!canPlaceTowerForPlayer(x, y, activePlayerID)) {
    const double left = static_cast<double>(game::GameAreaX), top = static_cast<double>(game::GameAreaY);
    return base::Failf(
        "cannot place at world ({:.1f}, {:.1f}): blocked by a path corridor, tower overlap, or the build-area bounds "
        "(X {:.0f}-{:.0f}, Y {:.0f}-{:.0f}) — get_placement_map shows valid cells; 0-1 inputs are auto-converted from "
        "screen fractions",
        x, y, left, left + static_cast<double>(game::GameAreaW), top, top + static_cast<double>(game::GameAreaH));
  }
  const std::int64_t price = towerModCost(*def);
  if (price > currency) return base::Failf("insufficient credits: {} costs {}, have {}", towerID, price, currency);
  const Tower* t = placeTowerCore(def, x, y, price);
  if (t == nullptr) return base::Fail("encounter tower capacity exhausted");
  return fmt::format("placed {} (id {}) at ({:.0f}, {:.0f}) for {} credits — {} credits remain", towerID, t->ID,
                     t->Pos.X, t->Pos.Y, price, currency);
}

base::Result<std::string> Scene::MCPUpgradeTower(std::uint32_t towerID) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  Tower* t = findTowerByID(towerID);
  if (t == nullptr) return base::Failf("no tower with id {} (see get_state for placed towers)", towerID);
  if (mcpReportedUpgradeCost(*t) == 0 && (!t->CanUpgrade() || custom.maxUpgrade >= 0)) {
    return base::Failf("{} cannot be upgraded (already max level, or upgrades are blocked right now)", named(*t));
  }
  const std::int64_t price = towerUpgradePrice(*t);
  if (currency < price) return base::Failf("insufficient credits: upgrade costs {}, have {}", price, currency);
  if (!upgradeTower(t)) {
    return base::Failf("{} cannot be upgraded (already max level, or upgrades are blocked right now)", named(*t));
  }
  sendAction({.Type = ActionType::UpgradeTower, .TowerID = t->ID});
  playSound(kSoundUpgrade);
  return fmt::format("upgraded {} to level {} for {} credits — {} credits remain", named(*t), t->Level, price,
                     currency);
}

base::Result<std::string> Scene::MCPSellTower(std::uint32_t towerID) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  Tower* t = findTowerByID(towerID);
  if (t == nullptr) return base::Failf("no tower with id {} (see get_state for placed towers)", towerID);
  const std::string name = named(*t);
  const std::int64_t refund = towerSellValue(t);
  sendAction({.Type = ActionType::SellTower, .TowerID = t->ID});
  sellTower(t);
  return fmt::format("sold {} for {} credits — {} credits total", name, refund, currency);
}

base::Result<std::string> Scene::MCPUndoTower() {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  if (undo.tower == nullptr) return base::Fail("nothing to undo — no recent tower placement");
  if (time - undo.placedTime >= kUndoWindowSeconds) {
    return base::Failf("undo window expired ({:.0f}s after placement)", kUndoWindowSeconds);
  }
  const std::string name = named(*undo.tower);
  undoLastPlacement();
  if (undo.tower != nullptr) {
    // The player's undo declines too: the tower was upgraded, its ultimate
    // runs, or the undo button has timed out.
    return base::Failf("placement of {} can no longer be undone (upgraded, ultimate active, or the undo offer ended)",
                       name);
  }
  return fmt::format("undid placement of {} — full refund", name);
}

base::Result<std::string> Scene::MCPCycleTowerMode(std::uint32_t towerID) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  Tower* t = findTowerByID(towerID);
  if (t == nullptr) return base::Failf("no tower with id {}", towerID);
  if (t->AvailableModes.size() < 2) return base::Failf("{} has no alternate modes unlocked", named(*t));
  if (t->Reconfiguring) return base::Failf("{} is already reconfiguring", named(*t));
  cycleTowerModeForPlayer(t, activePlayerID);
  // Recorded whatever the outcome: a replay refuses it again the same way.
  sendAction({.Type = ActionType::CycleTowerMode, .TowerID = t->ID});
  if (!t->Reconfiguring) {
    return base::Failf("{} cannot change modes right now (corrupted, disabled, or ultimate active)", named(*t));
  }
  return fmt::format("{} reconfiguring to {} (takes 1.5s game time)", named(*t), String(t->ReconfigureToMode));
}

base::Result<std::string> Scene::MCPSetTargeting(std::uint32_t towerID, std::string_view mode, std::int64_t filter) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  std::string lower(mode);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto entry = std::find_if(kTargetModeNames.begin(), kTargetModeNames.end(),
                                  [&](const auto& e) { return e.first == lower; });
  if (entry == kTargetModeNames.end()) {
    return base::Failf(
        "unknown targeting mode {} (default, first, last, strongest, closest, weakest, fastest, farthest, armored, "
        "shielded)",
        base::Quote(mode));
  }
  if (filter < 0 || filter > 3) {
    return base::Fail("filter must be 0 (any), 1 (ground first), 2 (air first), or 3 (air only, rogue)");
  }
  Tower* t = findTowerByID(towerID);
  if (t == nullptr) return base::Failf("no tower with id {}", towerID);
  if (!t->ManualTargetUnlock) return base::Failf("{} has not unlocked manual targeting", named(*t));
  submitTowerTargetingChoice(t, entry->second, static_cast<std::int8_t>(filter));
  return fmt::format("{} targeting set to {}, filter {}", named(*t), mode, filter);
}

base::Result<std::string> Scene::MCPActivateUltimate(std::uint32_t towerID) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  Tower* t = findTowerByID(towerID);
  if (t == nullptr) return base::Failf("no tower with id {}", towerID);
  if (!t->UltUnlocked) {
    return base::Failf("tower {} has no ultimate unlocked (tier-5 skill required — see get_skills)", towerID);
  }
  if (!t->UltReady) return base::Failf("tower {}'s ultimate is not charged yet", towerID);
  activateTowerUltimate(t);
  sendAction({.Type = ActionType::TowerUltimate, .TowerID = t->ID});
  playSound(kSoundUltimate);
  recordEvent("ultimate", t->Def->ID);
  return fmt::format("ultimate activated on {}", named(*t));
}

}  // namespace lq::gameplay
