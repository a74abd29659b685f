// The tower about to be placed, under the pointer: a faint ghost of its body
// and its range, green where it can stand and be paid for, red where it
// cannot. Outside the game area nothing is shown.
#include "internal/data/towers.h"
#include "internal/game/layout.h"
#include "internal/render/shapes/texture_cache.h"
#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/placement_preview.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

constexpr shapes::Color kPlaceable{0, 255, 100, 255};
constexpr shapes::Color kRefused{255, 60, 60, 255};

}  // namespace

bool placementPreviewSurfaceContains(double x, double y) {
  const auto left = static_cast<double>(game::GameAreaX), top = static_cast<double>(game::GameAreaY);
  return x >= left && x <= left + static_cast<double>(game::GameAreaW) && y >= top &&
         y <= top + static_cast<double>(game::GameAreaH);
}

placementPreview Scene::placementPreviewInfo(geom::Vec2 at, const data::TowerDef& def) const {
  const std::int64_t price = towerModCost(def);
  if (!placementPreviewSurfaceContains(at.X, at.Y)) return {kPreviewOutside, price};
  const bool heroTaken = def.IsHero && heroTower != nullptr;
  if (heroTaken || !canPlaceTowerForPlayer(at.X, at.Y, activePlayerID)) return {kPreviewBlocked, price};
  if (currency < price) return {kPreviewUnaffordable, price};
  return {kPreviewPlaceable, price};
}

void Scene::drawTowerPlacementPreview(engine::Image* target, geom::Vec2 at, const data::TowerDef& def,
                                      const placementPreview& preview) {
  const shapes::Color c = preview.Status == kPreviewPlaceable ? kPlaceable : kRefused;
  shapes::DrawCircleFilled(target, at.X, at.Y, def.Range, rgbWithAlpha(c, 24));
  shapes::DrawCircleOutline(target, at.X, at.Y, def.Range, 1.5, rgbWithAlpha(c, 150));
  shapes::DrawCachedGlowShape(target, def.Shape, at.X, at.Y, def.Size, 0, rgbWithAlpha(def.Color, 130),
                              rgbWithAlpha(def.GlowColor, 90));
}

// Only while the pointer is over the field, not over an enemy it could pick
// and not while the upgrade panel is open; answers whether it drew.
bool Scene::drawPlacementPreview(engine::Image* target, geom::Vec2 cursor) {
  if (sel.showingUpgradeUI || cursorSelectableAtArenaPoint(cursor.X, cursor.Y)) return false;
  if (!placementPreviewSurfaceContains(cursor.X, cursor.Y)) return false;
  const data::TowerDef* def = data::GetTower(sel.tower);
  if (def == nullptr) return false;
  const placementPreview preview = placementPreviewInfo(cursor, *def);
  if (preview.Status == kPreviewOutside) return false;
  drawTowerPlacementPreview(target, cursor, *def, preview);
  return true;
}

}  // namespace lq::gameplay
