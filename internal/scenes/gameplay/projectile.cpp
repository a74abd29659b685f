#include "internal/scenes/gameplay/projectile.h"

namespace lq::gameplay {

double projectileCollisionSize(const Projectile* p) {
  if (p == nullptr || p->TowerDef == nullptr) return 0;
  double size = p->TowerDef->ProjectileSize;
  if (p->IsGravitySingularity && p->GravityScale > 1) size *= p->GravityScale;
  return size;
}

}  // namespace lq::gameplay
