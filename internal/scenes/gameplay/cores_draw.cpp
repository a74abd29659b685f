// The cores, their integrity bars, the level's hazards and the calm wash
// that replaces the level-end light show in photosensitive mode.
#include "internal/scenes/gameplay/cores_draw.h"

#include <algorithm>
#include <cmath>

#include "internal/game/layout.h"
#include "internal/game/safe_area.h"
#include "internal/game/screen.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/tronfont.h"

namespace lq::gameplay {
namespace {

constexpr shapes::Color kBarFrame{20, 20, 30, 255};
constexpr shapes::Color kBarTick{20, 20, 30, 150};
constexpr shapes::Color kBarTrack{40, 0, 0, 200};
constexpr std::uint8_t kHazardCyan[3] = {0, 255, 255};

// A hexagon with its halo, until the shape vocabulary's glow shapes are in.
void glowHexagon(engine::Image* t, double x, double y, double size, double rotation, shapes::Color c,
                 shapes::Color glow) {
  shapes::DrawFilledPolygon(t, x, y, size * 1.3, 6, rotation, rgbWithAlpha(glow, glow.A / 3.0));
  shapes::DrawFilledPolygon(t, x, y, size, 6, rotation, c);
}

}  // namespace

data::RGBA coreColorForIntegrity(double f) {
  return {toByte(std::min(255.0, 50 + 200 * (1 - f))), toByte(std::max(0.0, 200 * f)), toByte(std::max(0.0, 255 * f)),
          255};
}

data::RGBA coreBarFillColor(double f) {
  if (f > 0.6) return {0, 255, 100, 230};
  if (f > 0.3) return {255, 150, 0, 230};
  return {255, 50, 50, 230};
}

CoreIntegrity coreIntegrityVisualState(std::int64_t lives, std::int64_t startingLives) {
  const std::int64_t maximum = startingLives > 0 ? startingLives : std::max<std::int64_t>(lives, 20);
  const std::int64_t left = std::max<std::int64_t>(lives, 0);
  CoreIntegrity c;
  c.Fraction = std::clamp(static_cast<double>(left) / static_cast<double>(maximum), 0.0, 1.0);
  c.LivesLost = std::max<std::int64_t>(0, maximum - left);
  c.Brightness = c.Fraction > 0.75 ? 1.0 : c.Fraction > 0.5 ? 0.86 : c.Fraction > 0.25 ? 0.68 : 0.5;
  return c;
}

BarRect layoutCoreHealthBar(double coreX, double coreY, double minX, double minY, double maxX, double maxY) {
  if (minX > maxX) std::swap(minX, maxX);
  if (minY > maxY) std::swap(minY, maxY);
  BarRect r;
  r.W = std::max(0.0, std::min(52.0, maxX - minX));
  r.H = 6;
  r.X = std::clamp(coreX - r.W / 2, minX, maxX - r.W);
  r.Y = coreY + 72 > maxY ? coreY - 72 : coreY + 66;
  r.Y = std::clamp(r.Y, minY, std::max(minY, maxY - 6));
  return r;
}

bool Scene::photosensitive() const { return saveManager != nullptr && saveManager->IsPhotosensitiveMode(); }

void Scene::drawCore(engine::Image* target) {
  const CoreIntegrity ci = coreIntegrityVisualState(lives, startingLives);
  const bool calm = photosensitive();
  const double pulse = calm ? 0.82 : 0.7 + 0.3 * std::sin(2 * time);
  const shapes::Color c = toColor(coreColorForIntegrity(ci.Fraction));
  const double glowA = static_cast<std::int64_t>(150 * pulse);
  const double dimA = static_cast<std::int64_t>(ci.Brightness * 150 * pulse);
  for (std::size_t k = 0; k < corePositions.size(); ++k) {
    const geom::Vec2 p = corePositions[k];
    const double kd = static_cast<double>(k);
    for (int j = 3; j >= 1; --j) {
      const double r = 60 + 15 * j + (calm ? 0 : 5 * std::sin(3 * time + j + kd));
      shapes::DrawPolygonOutline(target, p.X, p.Y, r, 64, 0, 2, rgbWithAlpha(c, static_cast<std::int64_t>(30 * pulse * ci.Brightness / j)));
    }
    const double g = 50 + (calm ? 0 : 5 * std::sin(2 * time + 0.5 * kd));
    glowHexagon(target, p.X, p.Y, g, calm ? kd : kd + 0.5 * time, rgbWithAlpha(c, dimA), rgbWithAlpha(c, dimA));
    const double inner = 30 + (calm ? 0 : 3 * std::sin(3 * time + 0.7 * kd));
    glowHexagon(target, p.X, p.Y, inner, calm ? kd : kd - 0.3 * time, c, rgbWithAlpha(c, glowA));
    shapes::DrawFilledPolygon(target, p.X, p.Y, 8, 64, 0, {255, 255, 255, toByte(static_cast<std::int64_t>(200 * pulse))});
  }
}

void Scene::drawCoreHealthBars(engine::Image* target) {
  if (corePositions.empty() || !coreHealthBarsRevealed) return;
  const double f = coreIntegrityVisualState(lives, startingLives).Fraction;
  double reserve = static_cast<double>(game::FooterHeight);
  if (game::IsTablet()) reserve = std::max(reserve, 44.0);
  const double left = static_cast<double>(game::GameAreaX) + 4, top = static_cast<double>(game::GameAreaY) + 4;
  const double right = static_cast<double>(game::GameAreaX + game::GameAreaW) - 4;
  const double bottom = std::min(static_cast<double>(game::GameAreaY + game::GameAreaH),
                                 static_cast<double>(game::RefHeight - game::SafeInsetBottom) - reserve) -
                        4;
  for (const geom::Vec2 p : corePositions) {
    const BarRect r = layoutCoreHealthBar(p.X, p.Y, left, top, right, bottom);
    if (r.W <= 0 || r.H <= 0) continue;
    shapes::DrawRect(target, r.X - 1, r.Y - 1, r.W + 2, r.H + 2, kBarFrame);
    shapes::DrawRect(target, r.X, r.Y, r.W, r.H, kBarTrack);
    if (f > 0) shapes::DrawRect(target, r.X, r.Y, r.W * f, r.H, toColor(coreBarFillColor(f)));
    for (const double q : {0.25, 0.5, 0.75}) {
      shapes::DrawLine(target, r.X + r.W * q, r.Y, r.X + r.W * q, r.Y + r.H, 1, kBarTick);
    }
  }
}

void Scene::drawHazards(engine::Image* target) {
  const auto [cr, cg, cb] = kHazardCyan;
  for (const data::Hazard& h : hazards) {
    if (h.Type != 0) continue;
    const double a = static_cast<std::int64_t>((0.7 + 0.3 * std::sin(3 * time)) * 30);
    shapes::DrawFilledPolygon(target, h.X, h.Y, h.Radius, 64, 0, {cr, cg, cb, toByte(a)});
    shapes::DrawPolygonOutline(target, h.X, h.Y, h.Radius, 64, 0, 2, {cr, cg, cb, 100});
    for (int i = 0; i < 6; ++i) {
      const double angle = 2 * time + i * M_PI / 3;
      const double d = (0.4 + 0.4 * std::sin(i + 1.5 * time)) * h.Radius;
      shapes::DrawFilledPolygon(target, h.X + std::cos(angle) * d, h.Y + std::sin(angle) * d, 2, 64, 0,
                                {255, 255, 255, 255});
    }
    ui::drawUITextTwinned(target, "EMP ZONE", static_cast<double>(static_cast<std::int64_t>(h.X - 40)),
                          static_cast<double>(static_cast<std::int64_t>(h.Y - h.Radius - 20)), 18,
                          {cr, cg, cb, 255});
  }
}

// Plain fills only: the tint, then a fade back to the base, then a last
// translucent wash.
void Scene::drawLevelEndEffectsAccessible(engine::Image* target, double seconds, bool victory) {
  const double t = std::clamp(seconds, 0.0, 4.0);
  const shapes::Color tint = victory ? shapes::Color{40, 120, 80, 255} : shapes::Color{90, 30, 40, 255};
  const double w = static_cast<double>(game::RefWidth), h = static_cast<double>(game::RefHeight);
  shapes::DrawRect(target, 0, 0, w, h, {5, 5, 10, 255});
  if (t <= 1.5) {
    shapes::DrawRect(target, 0, 0, w, h, tint);
  } else if (t <= 3) {
    const double m = std::clamp((3 - t) / 1.5, 0.0, 1.0);
    shapes::DrawRect(target, 0, 0, w, h,
                     {toByte((tint.R - 5) * m + 5), toByte((tint.G - 5) * m + 5), toByte((tint.B - 10) * m + 10), 255});
  } else {
    shapes::DrawRect(target, 0, 0, w, h, rgbWithAlpha(tint, static_cast<std::int64_t>(80 * (4 - t))));
  }
}

}  // namespace lq::gameplay
