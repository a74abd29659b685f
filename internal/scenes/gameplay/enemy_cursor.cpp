// Whether a click at a point would select an enemy: the answer picks the
// selectable cursor, hides the placement preview and goes to the co-op
// partner. It is false wherever some part of the encounter owns the pointer,
// so the cursor never promises a click that would do something else.
#include <algorithm>

#include "internal/game/layout.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

constexpr double kPickRadius = 80;
constexpr double kPickMargin = 8;
constexpr double kPickMinimum = 30;
constexpr double kDragSlop = 5.0;
constexpr double kPanelSlideShown = 0.001;

}  // namespace

Enemy* Scene::findSelectableEnemyAt(double x, double y) const {
  Enemy* best = nullptr;
  double bestSq = 0;
  spatial::RadiusIterator it = enemyGrid.IterateRadius(x, y, kPickRadius);
  for (auto [id, ok] = it.Next(); ok; std::tie(id, ok) = it.Next()) {
    if (id < 0 || id >= static_cast<std::int64_t>(enemies.size())) continue;
    Enemy* e = enemies[static_cast<std::size_t>(id)];
    if (e == nullptr || e->Dead || e->Health <= 0 || e->Def == nullptr) continue;
    const double reach = std::max(e->Def->Size + kPickMargin, kPickMinimum);
    const double d = e->Pos.DistanceSq({x, y});
    if (d <= reach * reach && (best == nullptr || d < bestSq)) {
      best = e;
      bestSq = d;
    }
  }
  return best;
}

bool Scene::enemyCursorSelectionAvailable(double x, double y) const {
  if (enemies.empty() || replayMode || mcpFrozen) return false;
  if (state != GameState::Playing && state != GameState::Paused) return false;
  if (uiAnim.targetingSlide > kPanelSlideShown || uiAnim.showKeybindHelp) return false;
  if (boss.entranceActive || boss.deathActive) return false;
  if (endScreen.victoryDelayTimer > 0 || endScreen.defeatDelayTimer > 0) return false;
  if (sel.showingUpgradeUI || sel.sentinelAimDragging) return false;
  const geom::Vec2 p{x, y};
  if (sel.isDragging && sel.dragStart.DistanceSq(p) >= kDragSlop * kDragSlop) return false;
  const auto left = static_cast<double>(game::GameAreaX), top = static_cast<double>(game::GameAreaY);
  if (x < left || x > left + static_cast<double>(game::GameAreaW) || y < top ||
      y > top + static_cast<double>(game::GameAreaH)) {
    return false;
  }
  const SurfaceRect& card = sel.enemyInfoPanelRect;
  if (card.W > 0 && card.H > 0 && x >= card.X && x <= card.X + card.W && y >= card.Y &&
      y <= card.Y + card.H) {
    return false;
  }
  for (const Tower* t : combat.towers) {
    if (t->Def == nullptr) continue;
    const double size = t->Def->Size;
    const double d = t->Pos.DistanceSq(p);
    if (t->Def->ID == "sentinel" && t->SentinelAiming && d < 4 * size * size) return false;
    if (d < size * size) return false;
  }
  return true;
}

bool Scene::cursorSelectableAtArenaPoint(double x, double y) const {
  return enemyCursorSelectionAvailable(x, y) && findSelectableEnemyAt(x, y) != nullptr;
}

bool Scene::CursorSelectableAt(double x, double y) { return cursorSelectableAtArenaPoint(x, y); }

}  // namespace lq::gameplay
