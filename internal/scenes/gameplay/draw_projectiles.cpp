// Shots in flight: every kind has a fixed look of a few filled-glow sprites
// of the shared sprite batch, drawn between its last two positions and
// flushed at once; missiles trail smoke and flame. The orb shaders replace
// the sprite looks of the pulse and splash shots and of gravity
// singularities while they exist and the quality is not reduced.
#include <cmath>

#include "internal/render/shapes/instanced_effects.h"
#include "internal/render/shapes/rect_effects.h"
#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/projectile.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/visibility.h"

namespace lq::gameplay {
namespace {

using shapetype::Circle;
using shapetype::Pentagon;
using shapetype::Rectangle;
using shapetype::Triangle;

shapes::Color dimmed(shapes::Color c) {
  return {static_cast<std::uint8_t>(c.R / 2), static_cast<std::uint8_t>(c.G / 2), static_cast<std::uint8_t>(c.B / 2),
          c.A};
}

}  // namespace

shapes::Color Scene::projectileColour(const Projectile& p) const {
  if (p.StasisFrozen) return {255, 215, 50, 220};
  return toColor(p.PrismModified ? p.PrismColor : p.TowerDef->Color);
}

void Scene::drawMissile(const Projectile& p, geom::Vec2 at, shapes::Color c, double flicker) {
  shapes::SpriteBatch& b = *spriteBatch;
  const double s = p.TowerDef->ProjectileSize;
  const geom::Vec2 d{std::cos(p.Angle), std::sin(p.Angle)}, n{-d.Y, d.X};
  if (!perf.criticalQuality) {
    const std::int64_t step = perf.reducedQuality ? 2 : 1;
    const double base = p.FlightTime > 0.7 ? 0.7 : 0.5;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(kProjectileTrailLength); i += step) {
      const geom::Vec2 pt = p.Trail[static_cast<std::size_t>((p.TrailIndex + i) % kProjectileTrailLength)];
      if (pt.X == 0 && pt.Y == 0) continue;
      const double f = static_cast<double>(i + 1) * 0.125;
      b.AddFilledGlowSprite(Circle, pt.X, pt.Y, 2 + 4 * f, 0,
                            {toByte(static_cast<std::int64_t>(180 + 75 * f)),
                             toByte(static_cast<std::int64_t>(80 + 80 * f)),
                             toByte(static_cast<std::int64_t>(60 - 40 * f)),
                             toByte(static_cast<std::int64_t>(base * f * 255))});
    }
  }
  const geom::Vec2 nose = at.Add(d.Scale(0.6 * s)), body = at.Sub(d.Scale(0.1 * s)), fins = at.Sub(d.Scale(0.7 * s));
  b.AddFilledGlowSprite(Triangle, nose.X, nose.Y, 0.9 * s, p.Angle, c);
  b.AddFilledGlowSprite(Rectangle, body.X, body.Y, 0.55 * s, p.Angle, c);
  const geom::Vec2 finL = fins.Add(n.Scale(0.4 * s)), finR = fins.Sub(n.Scale(0.4 * s));
  b.AddFilledGlowSprite(Triangle, finL.X, finL.Y, 0.35 * s, p.Angle + M_PI + 0.3, dimmed(c));
  b.AddFilledGlowSprite(Triangle, finR.X, finR.Y, 0.35 * s, p.Angle + M_PI - 0.3, dimmed(c));
  const double flame = 0.4 * s * flicker * (p.FlightTime > 0.7 ? 1.5 : 1);
  const geom::Vec2 tail = at.Sub(d.Scale(s));
  b.AddFilledGlowSprite(Circle, tail.X, tail.Y, flame, 0, {255, 200, 50, 200});
  b.AddFilledGlowSprite(Circle, tail.X, tail.Y, 1.8 * flame, 0, {255, 100, 30, 100});
}

void Scene::drawProjectiles(engine::Image* target) {
  shapes::SpriteBatch& b = *spriteBatch;
  const double flicker = 0.7 + 0.3 * std::sin(30 * time);
  const bool shaderOrbs = !perf.reducedQuality;
  for (const Projectile* p : combat.projectiles) {
    if (p->TowerDef == nullptr) continue;
    const geom::Vec2 at = interpProjectilePos(*p);
    if (!gameplayCircleVisible(at.X, at.Y, projectileVisualRadius(p))) continue;
    const shapes::Color c = projectileColour(*p);
    const double s = p->TowerDef->ProjectileSize;
    const std::string_view id = p->TowerDef->ID;
    if (p->IsGhostProjectile) {
      b.AddFilledGlowSprite(Circle, at.X, at.Y, 0.8 * s, 0, rgbWithAlpha(c, 60));
      continue;
    }
    if (p->IsMissile) {
      drawMissile(*p, at, c, flicker);
    } else if (id == "splash") {
      if (!shaderOrbs || shapes::BlastOrb() == nullptr) {
        b.AddFilledGlowSprite(Circle, at.X, at.Y, 1.6 * s * (0.8 + 0.2 * std::sin(25 * time)), 0,
                              rgbWithAlpha(c, 80));
        b.AddFilledGlowSprite(Pentagon, at.X, at.Y, 0.8 * s, 5 * time, c);
        b.AddFilledGlowSprite(Circle, at.X, at.Y, 0.4 * s, 0, {255, 255, 200, 220});
      }
    } else if (p->IsSpray) {
      const geom::Vec2 d{std::cos(p->Angle), std::sin(p->Angle)}, n{-d.Y, d.X};
      const geom::Vec2 front = at.Add(d.Scale(0.3 * s)), back = at.Sub(d.Scale(0.3 * s));
      const geom::Vec2 left = back.Add(n.Scale(0.5 * s)), right = back.Sub(n.Scale(0.5 * s));
      const geom::Vec2 mist = at.Sub(d.Scale(0.6 * s));
      b.AddFilledGlowSprite(Circle, front.X, front.Y, 0.6 * s, 0, c);
      b.AddFilledGlowSprite(Circle, left.X, left.Y, 0.5 * s, 0, c);
      b.AddFilledGlowSprite(Circle, right.X, right.Y, 0.5 * s, 0, c);
      b.AddFilledGlowSprite(Circle, mist.X, mist.Y, 0.9 * s, 0, rgbWithAlpha(c, 60));
    } else if (p->IsGravitySingularity) {
      if (!shaderOrbs || shapes::AccretionDisk() == nullptr) {
        const double k = projectileCollisionSize(p);
        b.AddFilledGlowSprite(Circle, at.X, at.Y, 1.3 * k, 0, {220, 215, 230, 60});
        b.AddFilledGlowSprite(Circle, at.X, at.Y, 1.05 * k, 0, {255, 250, 245, 120});
        b.AddFilledGlowSprite(Circle, at.X, at.Y, 0.7 * k, 0, {3, 2, 5, 245});
      }
    } else if (id != "pulse" || !shaderOrbs || shapes::PulseOrb() == nullptr) {
      b.AddFilledGlowSprite(Circle, at.X, at.Y, s, 0, c);
    }
    if (p->PrismModified && !perf.criticalQuality) {
      b.AddFilledGlowSprite(Circle, at.X, at.Y, 1.6 * s, 0,
                            {220, 240, 255, toByte(static_cast<std::int64_t>(40 + 25 * std::sin(12 * time + 0.1 * at.X)))});
    }
  }
  b.Draw(target);
  b.Reset();
}

// Pulse orbs and blast orbs are each gathered into one instanced draw;
// accretion disks are drawn one by one as they come.
void Scene::drawProjectileOrbs(engine::Image* target) {
  if (perf.reducedQuality) return;
  shapes::PulseOrbShader* pulse = shapes::PulseOrb();
  shapes::BlastOrbShader* blast = shapes::BlastOrb();
  shapes::AccretionDiskShader* disk = shapes::AccretionDisk();
  if (pulse == nullptr && blast == nullptr && disk == nullptr) return;
  if (pulse != nullptr) pulse->ResetBatch();
  if (blast != nullptr) blast->ResetBatch();
  for (const Projectile* p : combat.projectiles) {
    if (p->TowerDef == nullptr) continue;
    const geom::Vec2 at = interpProjectilePos(*p);
    if (!gameplayCircleVisible(at.X, at.Y, projectileVisualRadius(p))) continue;
    if (p->IsGravitySingularity && disk != nullptr) {
      disk->DrawAccretionDisk(target, at.X, at.Y, 3 * projectileCollisionSize(p), time, 1.0);
    } else if (p->TowerDef->ID == "pulse" && pulse != nullptr) {
      pulse->AddToBatch(at.X, at.Y, 2 * p->TowerDef->ProjectileSize);
    } else if (p->TowerDef->ID == "splash" && blast != nullptr) {
      blast->AddToBatch(at.X, at.Y, 1.5 * p->TowerDef->ProjectileSize);
    }
  }
  if (pulse != nullptr) pulse->DrawBatch(target, time);
  if (blast != nullptr) blast->DrawBatch(target, time);
}

}  // namespace lq::gameplay
