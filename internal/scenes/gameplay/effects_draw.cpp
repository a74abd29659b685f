// Short-lived marks of where damage lands: impact shockwaves and toxic
// pools, splash rings, and chain arcs between enemies hit in sequence. The
// simulation spawns them, the playing tick ages them, the frame draws them.
#include <algorithm>

#include "internal/game/layout.h"
#include "internal/render/shapes/impact_effects.h"
#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/visibility.h"

namespace lq::gameplay {
namespace {

constexpr std::size_t kImpactLimit = 32;
constexpr std::int64_t kSplashRingLimit = 64;
constexpr double kSplashRingSeconds = 0.25;
constexpr double kChainArcSeconds = 0.2;

}  // namespace

void Scene::spawnImpactEffect(double x, double y, double radius, data::RGBA colour, std::int64_t type,
                              double duration) {
  if (impactEffects.size() >= kImpactLimit) return;
  ImpactEffect* e = acquireImpactEffect();
  if (e == nullptr) return;
  *e = {x, y, time, duration, radius, colour, type};
  impactEffects.push_back(e);
}

void Scene::updateImpactEffects() {
  FreeList<ImpactEffect>& pool = impactEffectFreeList();
  std::erase_if(impactEffects, [&](ImpactEffect* e) {
    if ((time - e->StartTime) / e->Duration < 1) return false;
    *e = {};
    pool.Give(e);  // a full pool lets the record go
    return true;
  });
}

// Toxic pools first, then the shockwaves over them, each kind in list
// order: the draws of one kind follow one another and share one driver
// draw. An impact of another type, or one whose shader is absent, draws
// nothing.
void Scene::drawImpactEffects(engine::Image* target) {
  shapes::ToxicPoolShader* pool = shapes::ToxicPool();
  shapes::ShockwaveShader* wave = shapes::Shockwave();
  const double left = static_cast<double>(game::GameAreaX), top = static_cast<double>(game::GameAreaY);
  const double right = left + static_cast<double>(game::GameAreaW), bottom = top + static_cast<double>(game::GameAreaH);
  for (const std::int64_t type : {kImpactToxicPool, kImpactShockwave}) {
    for (const ImpactEffect* e : impactEffects) {
      if (e->Type != type) continue;
      const double p = (time - e->StartTime) / e->Duration;
      const double m = e->Radius + 48;
      if (!(p < 1) || e->X < left - m || e->X > right + m || e->Y < top - m || e->Y > bottom + m) continue;
      if (type == kImpactToxicPool && pool != nullptr) {
        pool->DrawToxicPool(target, e->X, e->Y, p, e->Radius, toColor(e->Color), time);
      } else if (type == kImpactShockwave && wave != nullptr) {
        wave->DrawShockwave(target, e->X, e->Y, p, e->Radius, toColor(e->Color), time);
      }
    }
  }
}

void Scene::spawnSplashRing(double x, double y, double radius, data::RGBA colour) {
  const splashRing ring{x, y, radius, colour, kSplashRingSeconds};
  for (splashRing& r : splashRings) {
    if (r.Timer <= 0) {
      r = ring;
      return;
    }
  }
  const std::int64_t limit = capacityFrozen ? capacityPlan.SplashRings : kSplashRingLimit;
  if (static_cast<std::int64_t>(splashRings.size()) >= limit) return;
  if (capacityFrozen && splashRings.size() >= splashRings.capacity()) return;
  splashRings.push_back(ring);
}

// Into the outline batch, which the frame empties before and draws after.
void Scene::drawSplashRings(engine::Image*) {
  for (const splashRing& r : splashRings) {
    if (r.Timer <= 0 || !gameplayCircleVisible(r.X, r.Y, r.Radius + 24)) continue;
    const double k = 1 - 4 * r.Timer;
    outlineBatch->AddCircleOutline(r.X, r.Y, r.Radius * (0.3 + 0.7 * k), 1.5,
                                   rgbWithAlpha(r.Color, static_cast<std::int64_t>((1 - k) * r.Color.A * 0.6)));
  }
}

void Scene::drawChainArcs(engine::Image* target) {
  for (const chainArc& a : combat.chainArcs) {
    if (!gameplaySegmentVisible(a.X1, a.Y1, a.X2, a.Y2, 24)) continue;
    shapes::DrawLine(target, a.X1, a.Y1, a.X2, a.Y2, 2,
                     rgbWithAlpha(a.Color, static_cast<std::int64_t>(255 * a.Timer / kChainArcSeconds)));
  }
}

// One simulation step of every transient mark and of the screen shake. The
// shake draws from the cosmetic source: whether it runs depends on each
// player's comfort settings, so the simulation's source must not see it.
void Scene::advanceBattlefieldEffects(double dt) {
  updateImpactEffects();
  for (splashRing& r : splashRings) {
    if (r.Timer > 0) r.Timer -= dt;
  }
  for (chainArc& a : combat.chainArcs) a.Timer -= dt;
  std::erase_if(combat.chainArcs, [](const chainArc& a) { return a.Timer <= 0; });
  if (particles != nullptr) particles->Update(dt);
  explosions.Update(dt);
  shake.Update(dt, visualRNG);
}

}  // namespace lq::gameplay
