// The discovery card's life: opened by a rebuild that forms a synergy the
// profile has not seen, advanced each tick, dismissed by the player.
#include "internal/scenes/gameplay/synergy_badge.h"

#include <algorithm>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

double synergyBadgeState::opacity() const {
  if (dismissing) return std::max(0.0, 1 - fadeOut / kFadeSeconds);
  if (timer < kShowAt) return 0;
  return timer < kFullAt ? (timer - kShowAt) / (kFullAt - kShowAt) : 1;
}

// Not in seated matches, over another card, during a boss entrance or a
// replay, nor where no player can dismiss it (a run without input devices
// would otherwise hold still for ever).
void Scene::triggerSynergyDiscovery(const data::SynergyDef& def) {
  synergyBadgeState& b = synergyBadge;
  if (gameMode == GameMode::Coop || gameMode == GameMode::Versus) return;
  if (b.active || boss.entranceActive || replayMode || actions == nullptr) return;
  b = {.active = true, .synergy = &def, .preSpeed = gameSpeed};
  gameSpeed = std::max(gameSpeed * 0.75, 0.375);
  const auto latest = std::find_if(activeSynergies.rbegin(), activeSynergies.rend(),
                                   [&](const ActiveSynergy& r) { return r.Def->ID == def.ID; });
  if (latest == activeSynergies.rend()) return;
  const std::size_t n = latest->Towers.size();
  if (synergyBadgeTowerBuf.capacity() < n) {
    if (capacityFrozen) {
      ++synergyAdmissionSkipped;
      return;
    }
    synergyBadgeTowerBuf.reserve(n);
  }
  synergyBadgeTowerBuf.assign(latest->Towers.begin(), latest->Towers.end());
  b.towers = synergyBadgeTowerBuf;
}

void Scene::advanceSynergyBadge() {
  synergyBadgeState& b = synergyBadge;
  if (!b.active) return;
  if (b.dismissing) {
    b.fadeOut += synergyBadgeState::kStep;
    if (b.fadeOut < synergyBadgeState::kFadeSeconds) return;
    b.active = b.dismissing = false;
    setGameSpeedIndex(gameSpeedIndex);  // undoes the slow-down and the hold
    return;
  }
  b.timer = std::min(synergyBadgeState::kFullAt, b.timer + synergyBadgeState::kStep);
  if (b.timer >= synergyBadgeState::kShowAt) gameSpeed = 0;
}

// Confirm, cancel or a click dismisses the card once it is fully shown; the
// press is the card's alone.
bool Scene::handleSynergyBadgeInput(const BuildInputFrame& in) {
  synergyBadgeState& b = synergyBadge;
  if (!b.dismissable()) return false;
  if (!in.Pressed(GameAction::Confirm) && !in.Pressed(GameAction::Cancel) && !in.leftPressed) return false;
  b.dismissing = true;
  b.fadeOut = 0;
  return true;
}

}  // namespace lq::gameplay
