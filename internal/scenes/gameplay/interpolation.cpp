// Drawing between ticks: every moving record keeps where it was before the
// last simulation step, and the frame draws it part of the way from there to
// where it is now, by how much of a tick's time has passed since.
#include <algorithm>

#include "internal/scenes/gameplay/enemy_motion.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

// One tick at normal speed; faster game speeds take longer steps, not more
// frequent snapshots, so the divisor stays.
constexpr double kTickNanos = 16'666'666;

geom::Vec2 between(geom::Vec2 prev, geom::Vec2 cur, bool hasPrev, double alpha) {
  return hasPrev ? prev.Lerp(cur, alpha) : cur;
}

}  // namespace

void Scene::snapshotInterpolationState() {
  for (Enemy* e : enemies) {
    if (e == nullptr) continue;
    e->PrevPos = e->Pos;
    e->HasPrevPos = true;
    if (e->HasMotionFacing) e->PrevMotionFacingAngle = e->MotionFacingAngle;
  }
  for (Projectile* p : combat.projectiles) {
    if (p == nullptr) continue;
    p->PrevPos = p->Pos;
    p->HasPrevPos = true;
  }
  for (Tower* t : combat.towers) {
    if (t != nullptr) t->PrevRotation = t->Rotation;
  }
  if (heroTower != nullptr) {
    for (OrbitalProjectile* o : heroTower->HeroOrbitProjectiles) {
      o->PrevPos = o->Pos;
      o->HasPrevPos = true;
    }
  }
  lastTickRealTime = interpolationClock();
}

double Scene::computeInterpAlpha() const {
  if (lastTickRealTime == std::chrono::steady_clock::time_point{}) return 1;
  const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(interpolationClock() - lastTickRealTime);
  return std::clamp(static_cast<double>(elapsed.count()) / kTickNanos, 0.0, 1.0);
}

geom::Vec2 Scene::interpEnemyPos(const Enemy& e) const {
  return between(e.PrevPos, e.Pos, e.HasPrevPos, frameInterpAlpha);
}

geom::Vec2 Scene::interpProjectilePos(const Projectile& p) const {
  return between(p.PrevPos, p.Pos, p.HasPrevPos, frameInterpAlpha);
}

double Scene::enemyMotionRotation(const Enemy& e) const {
  return interpolatedGroundEnemyFacing(e, frameInterpAlpha);
}

}  // namespace lq::gameplay
