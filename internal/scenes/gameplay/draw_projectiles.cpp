// Shots in flight: every kind has a fixed look of a few filled sprites, drawn
// between its last two positions; missiles trail smoke and flame.
#include <cmath>

#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/projectile.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/visibility.h"

namespace lq::gameplay {
namespace {

constexpr std::int64_t kTriangle = 0, kPentagon = 2, kRectangle = 8;

void disc(engine::Image* t, geom::Vec2 at, double size, shapes::Color c) {
  shapes::DrawCircleFilled(t, at.X, at.Y, size, c);
}

shapes::Color dimmed(shapes::Color c) {
  return {static_cast<std::uint8_t>(c.R / 2), static_cast<std::uint8_t>(c.G / 2), static_cast<std::uint8_t>(c.B / 2),
          c.A};
}

}  // namespace

shapes::Color Scene::projectileColour(const Projectile& p) const {
  if (p.StasisFrozen) return {255, 215, 50, 220};
  return toColor(p.PrismModified ? p.PrismColor : p.TowerDef->Color);
}

void Scene::drawMissile(engine::Image* target, const Projectile& p, geom::Vec2 at, shapes::Color c, double flicker) {
  const double s = p.TowerDef->ProjectileSize;
  const geom::Vec2 d{std::cos(p.Angle), std::sin(p.Angle)}, n{-d.Y, d.X};
  if (!perf.criticalQuality) {
    const std::int64_t step = perf.reducedQuality ? 2 : 1;
    const double base = p.FlightTime > 0.7 ? 0.7 : 0.5;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(kProjectileTrailLength); i += step) {
      const geom::Vec2 pt = p.Trail[static_cast<std::size_t>((p.TrailIndex + i) % kProjectileTrailLength)];
      if (pt.X == 0 && pt.Y == 0) continue;
      const double f = static_cast<double>(i + 1) * 0.125;
      disc(target, pt, 2 + 4 * f,
           {toByte(static_cast<std::int64_t>(180 + 75 * f)), toByte(static_cast<std::int64_t>(80 + 80 * f)),
            toByte(static_cast<std::int64_t>(60 - 40 * f)), toByte(static_cast<std::int64_t>(base * f * 255))});
    }
  }
  const geom::Vec2 nose = at.Add(d.Scale(0.6 * s)), body = at.Sub(d.Scale(0.1 * s)), fins = at.Sub(d.Scale(0.7 * s));
  drawShapeKind(target, kTriangle, nose.X, nose.Y, 0.9 * s, p.Angle, c);
  drawShapeKind(target, kRectangle, body.X, body.Y, 0.55 * s, p.Angle, c);
  const geom::Vec2 finL = fins.Add(n.Scale(0.4 * s)), finR = fins.Sub(n.Scale(0.4 * s));
  drawShapeKind(target, kTriangle, finL.X, finL.Y, 0.35 * s, p.Angle + M_PI + 0.3, dimmed(c));
  drawShapeKind(target, kTriangle, finR.X, finR.Y, 0.35 * s, p.Angle + M_PI - 0.3, dimmed(c));
  const double flame = 0.4 * s * flicker * (p.FlightTime > 0.7 ? 1.5 : 1);
  const geom::Vec2 tail = at.Sub(d.Scale(s));
  disc(target, tail, flame, {255, 200, 50, 200});
  disc(target, tail, 1.8 * flame, {255, 100, 30, 100});
}

void Scene::drawProjectiles(engine::Image* target) {
  const double flicker = 0.7 + 0.3 * std::sin(30 * time);
  for (const Projectile* p : combat.projectiles) {
    if (p->TowerDef == nullptr) continue;
    const geom::Vec2 at = interpProjectilePos(*p);
    if (!gameplayCircleVisible(at.X, at.Y, projectileVisualRadius(p))) continue;
    const shapes::Color c = projectileColour(*p);
    const double s = p->TowerDef->ProjectileSize;
    const std::string_view id = p->TowerDef->ID;
    if (p->IsGhostProjectile) {
      disc(target, at, 0.8 * s, rgbWithAlpha(c, 60));
      continue;
    }
    if (p->IsMissile) {
      drawMissile(target, *p, at, c, flicker);
    } else if (id == "splash") {
      disc(target, at, 1.6 * s * (0.8 + 0.2 * std::sin(25 * time)), rgbWithAlpha(c, 80));
      drawShapeKind(target, kPentagon, at.X, at.Y, 0.8 * s, 5 * time, c);
      disc(target, at, 0.4 * s, {255, 255, 200, 220});
    } else if (p->IsSpray) {
      const geom::Vec2 d{std::cos(p->Angle), std::sin(p->Angle)}, n{-d.Y, d.X};
      disc(target, at.Add(d.Scale(0.3 * s)), 0.6 * s, c);
      disc(target, at.Sub(d.Scale(0.3 * s)).Add(n.Scale(0.5 * s)), 0.5 * s, c);
      disc(target, at.Sub(d.Scale(0.3 * s)).Sub(n.Scale(0.5 * s)), 0.5 * s, c);
      disc(target, at.Sub(d.Scale(0.6 * s)), 0.9 * s, rgbWithAlpha(c, 60));
    } else if (p->IsGravitySingularity) {
      const double k = projectileCollisionSize(p);
      disc(target, at, 1.3 * k, {220, 215, 230, 60});
      disc(target, at, 1.05 * k, {255, 250, 245, 120});
      disc(target, at, 0.7 * k, {3, 2, 5, 245});
    } else {
      disc(target, at, s, c);
    }
    if (p->PrismModified && !perf.criticalQuality) {
      disc(target, at, 1.6 * s, {220, 240, 255, toByte(static_cast<std::int64_t>(40 + 25 * std::sin(12 * time + 0.1 * at.X)))});
    }
  }
}

}  // namespace lq::gameplay
