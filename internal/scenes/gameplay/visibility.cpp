#include "internal/scenes/gameplay/visibility.h"

#include <algorithm>

#include "internal/game/layout.h"
#include "internal/scenes/gameplay/enemy.h"
#include "internal/scenes/gameplay/projectile.h"

namespace lq::gameplay {
namespace {

struct area {
  double left, top, right, bottom;
};

area gameArea() {
  const double l = static_cast<double>(game::GameAreaX), t = static_cast<double>(game::GameAreaY);
  return {l, t, l + static_cast<double>(game::GameAreaW), t + static_cast<double>(game::GameAreaH)};
}

}  // namespace

// Written as "inside" tests so that a NaN, which fails every comparison,
// reads as outside.
bool gameplayCircleVisible(double x, double y, double r) {
  const area a = gameArea();
  return x >= a.left - r && x <= a.right + r && y >= a.top - r && y <= a.bottom + r;
}

bool gameplaySegmentVisible(double x1, double y1, double x2, double y2, double margin) {
  const area a = gameArea();
  return std::max(x1, x2) >= a.left - margin && std::min(x1, x2) <= a.right + margin &&
         std::max(y1, y2) >= a.top - margin && std::min(y1, y2) <= a.bottom + margin;
}

double projectileVisualRadius(const Projectile* p) {
  if (p == nullptr || p->TowerDef == nullptr) return 0;
  const double s = p->TowerDef->ProjectileSize;
  double r = s + 24;
  if (p->IsSpray) r += 1.5 * s;
  if (p->IsMissile) r = 7 * s + 56;
  if (p->IsGravitySingularity) {
    const double k = p->GravityScale > 1 ? p->GravityScale : 1;
    r = 3 * k * s + 36;
  }
  return std::max(s, r);
}

double enemyVisualRadius(const Enemy* e) {
  if (e == nullptr || e->Def == nullptr) return 0;
  const double s = e->Def->Size;
  double r = s + 40;
  if (e->Def->AuraRadius > 0) r = std::max(r, e->Def->AuraRadius + 36);
  if (e->IsPortal) r = std::max(r, 3 * s + 48);
  if (e->Def->IsBoss) r = std::max(r, 6 * s + 180);
  return r;
}

}  // namespace lq::gameplay
