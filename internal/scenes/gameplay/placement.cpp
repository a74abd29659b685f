// Where a tower may stand: inside the game area, clear of every route and
// core, and clear of the towers already standing. Each standing tower keeps
// its own footprint plus a margin free; the new tower's size plays no part,
// so a small tower can never be squeezed against a large one's centre.
#include <cmath>

#include "internal/game/layout.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {
namespace {

constexpr double kRouteClearance = 45;
constexpr double kCoreClearance = 80;
constexpr double kTowerMargin = 20;
constexpr std::int64_t kVersusTowersPerSeat = 48;

bool closerThan(geom::Vec2 a, double x, double y, double limit) {
  const double dx = a.X - x, dy = a.Y - y;
  return dx * dx + dy * dy < limit * limit;
}

}  // namespace

bool Scene::modeHasSeats() const {
  return (gameMode == GameMode::Coop || gameMode == GameMode::Versus) && players[0].has_value();
}

bool Scene::isOnPath(double x, double y, double clearance) const {
  for (const auto& route : paths) {
    for (std::size_t i = 1; i < route.size(); ++i) {
      if (geom::DistToSegment({x, y}, route[i - 1], route[i]) < clearance) return true;
    }
  }
  for (geom::Vec2 core : corePositions) {
    if (closerThan(core, x, y, kCoreClearance * WorldScale())) return true;
  }
  return false;
}

bool Scene::canPlaceTowerForPlayer(double x, double y, PlayerID seat) const {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  if (gameMode == GameMode::Versus) {
    if (seat > 1) return false;
    std::int64_t standing = 0;
    for (const Tower* t : combat.towers) standing += t->OwnerID == seat ? 1 : 0;
    if (standing >= kVersusTowersPerSeat) return false;
  }
  const auto left = static_cast<double>(game::GameAreaX);
  const auto top = static_cast<double>(game::GameAreaY);
  if (x < left || x > left + static_cast<double>(game::GameAreaW) || y < top ||
      y > top + static_cast<double>(game::GameAreaH)) {
    return false;
  }
  const double scale = WorldScale();
  if (isOnPath(x, y, kRouteClearance * scale)) return false;
  for (const Tower* t : combat.towers) {
    if (t->Def != nullptr && closerThan(t->Pos, x, y, t->Def->Size + kTowerMargin * scale)) {
      return false;
    }
  }
  return true;
}

}  // namespace lq::gameplay
