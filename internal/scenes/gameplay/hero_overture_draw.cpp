// The Overture's launched orbitals as small comets with fading trails, and
// its momentum bar under the tower. Orbitals still circling are part of the
// hero's own body and are not drawn here.
#include <algorithm>
#include <cmath>

#include "internal/render/shapes/draw_shape.h"
#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/visibility.h"

namespace lq::gameplay {
namespace {

constexpr double kCullMargin = 48;
constexpr shapes::Color kWhite{255, 255, 255, 255};
constexpr shapes::Color kBarTrack{10, 15, 25, 150};
constexpr shapes::Color kBarHot{255, 255, 0, 220};

std::uint8_t brighter(std::uint8_t c) {
  return static_cast<std::uint8_t>(std::min(255, c + 40));
}

} // namespace

void Scene::drawOvertureOrbitals(engine::Image *target) {
  const Tower *t = heroTower;
  if (t == nullptr || t->Def == nullptr || t->Def->ID != "hero_overture")
    return;
  const double m = t->HeroMomentum;
  const double p = m / 100;
  const double alpha = 180 + std::trunc(75 * p);
  const shapes::Color base = toColor(t->Def->Color);
  const shapes::Color bright{brighter(base.R), brighter(base.G),
                             brighter(base.B), toByte(alpha)};
  const shapes::Color glow = rgbWithAlpha(base, alpha);
  const double s = 5.5 + 1.2 * p;
  for (const OrbitalProjectile *o : t->HeroOrbitProjectiles) {
    if (!o->Launched || o->Dead)
      continue;
    const geom::Vec2 at =
        o->HasPrevPos ? o->PrevPos.Lerp(o->Pos, frameInterpAlpha) : o->Pos;
    if (!gameplayCircleVisible(at.X, at.Y, kCullMargin))
      continue;
    const double speed = std::max(o->Vel.Length(), 1.0);
    const geom::Vec2 h = o->Vel.Scale(1 / speed);
    for (int i = 1; i <= 3; ++i) {
      const geom::Vec2 ghost = at.Sub(h.Scale(7.0 * i));
      shapes::DrawShape(target, shapetype::Diamond, ghost.X, ghost.Y,
                        (1 - 0.18 * i) * 0.42 * s, o->Angle,
                        rgbWithAlpha(base, (1 - 0.3 * i) * alpha), true, 1);
    }
    const double half = 3 + 2 * std::sin(15 * o->Age);
    const geom::Vec2 across{-h.Y * half, h.X * half};
    shapes::DrawLine(target, at.X - across.X, at.Y - across.Y, at.X + across.X,
                     at.Y + across.Y, 1, rgbWithAlpha(base, alpha / 2));
    const geom::Vec2 tail = at.Sub(h.Scale(0.1 * s)),
                     nose = at.Add(h.Scale(0.48 * s)),
                     body = at.Add(h.Scale(0.12 * s));
    shapes::DrawGlowShape(target, shapetype::Baton, tail.X, tail.Y, 0.72 * s,
                          o->Angle, bright, true, glow);
    shapes::DrawGlowShape(target, shapetype::Diamond, nose.X, nose.Y, 0.38 * s,
                          o->Angle, kWhite, true, glow);
    shapes::DrawGlowShape(target, shapetype::Chevron, body.X, body.Y, 0.48 * s,
                          o->Angle, bright, true, glow);
    shapes::DrawGlowShape(target, shapetype::Diamond, at.X, at.Y, 0.28 * s,
                          -0.6 * (7 * o->Age + o->Angle), kWhite, true, glow);
  }
  const double size = t->Def->Size;
  if (m <= 0 || !gameplayCircleVisible(t->Pos.X, t->Pos.Y, size + 40))
    return;
  const double x = t->Pos.X - 15, y = t->Pos.Y + size + 6;
  shapes::DrawRect(target, x, y, 30, 4, kBarTrack);
  shapes::DrawRect(target, x, y, 30 * m / 100, 4,
                   m >= 80 ? kBarHot : rgbWithAlpha(base, 200));
}

} // namespace lq::gameplay
