// The layers between the terrain and the shots: per-tower effects, the tower
// bodies with their link-glow and beat-flash rings, per-tower overlays, the
// selection rings and the poison clouds.
#include <cmath>

#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/poison_cloud.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/visibility.h"

namespace lq::gameplay {
namespace {

// A ring of the given width, as the outline batch draws it.
void ring(engine::Image* target, double x, double y, double r, double width, shapes::Color c) {
  shapes::DrawCircleOutline(target, x, y, r, width, c);
}

}  // namespace

void Scene::drawTowerEffectsPass(engine::Image* target) {
  for (const Tower* t : combat.towers) neighbours->drawTowerEffects(target, *t);
}

// How a tower's body is drawn this frame: its facing between ticks, and the
// brief swells and tints of a beat, an upgrade or a mode change.
Scene::towerLook Scene::towerLookFor(const Tower& t) const {
  towerLook look;
  look.rotation = t.PrevRotation + (t.Rotation - t.PrevRotation) * frameInterpAlpha;
  look.colour = toColor(t.Def->Color);
  look.size = t.Def->Size;
  look.pos = t.Pos;
  if (t.Reconfiguring) look.colour.A = toByte(static_cast<std::int64_t>((0.4 + 0.2 * std::sin(6 * time)) * 255));
  if (t.Def->ID == "tempo" && t.BeatPulse > 0) {
    const double b = t.BeatPulse;
    look.colour.R = toByte(static_cast<std::int64_t>(std::min(255.0, look.colour.R + 80 * b)));
    look.colour.G = toByte(static_cast<std::int64_t>(std::min(255.0, look.colour.G + 80 * b)));
    look.colour.B = toByte(static_cast<std::int64_t>(std::min(255.0, look.colour.B + 80 * b)));
    look.size += t.Def->Size * 0.25 * b;
  }
  if (t.UpgradeScaleTimer > 0) look.size *= 1 + 0.4 * std::sin(t.UpgradeScaleTimer / 0.3 * M_PI);
  return look;
}

void Scene::drawTowerSpritePass(engine::Image* target) {
  for (const Tower* t : combat.towers) {
    if (t->Def == nullptr) continue;
    const towerLook look = towerLookFor(*t);
    drawShapeKind(target, t->Def->Shape, look.pos.X, look.pos.Y, look.size, look.rotation, look.colour);
  }
  // Link-glow and beat-flash rings sit above the bodies.
  for (const Tower* t : combat.towers) {
    if (t->Def == nullptr) continue;
    if (const double g = t->SynergyLinkGlowTimer; g > 0) {
      ring(target, t->Pos.X, t->Pos.Y, t->Def->Size + (1 - g) * 40, 2,
           rgbWithAlpha(t->SynergyLinkGlowColor, static_cast<std::int64_t>(g * 180)));
    }
    if (t->BeatFlashTimer > 0) {
      const double f = t->BeatFlashTimer / 0.15;
      ring(target, t->Pos.X, t->Pos.Y, t->Def->Size + 8 + (1 - f) * 4, 2,
           {255, 255, 255, toByte(static_cast<std::int64_t>(120 * f))});
    }
  }
}

void Scene::drawTowerOverlaysPass(engine::Image* target) {
  for (const Tower* t : combat.towers) neighbours->drawTowerOverlays(target, *t);
}

// A cloud pulses, fades out over its last second and, at the lighter
// quality levels, bubbles.
void Scene::drawPoisonClouds(engine::Image* target) {
  for (const PoisonCloud* c : combat.poisonClouds) {
    if (!gameplayCircleVisible(c->Pos.X, c->Pos.Y, c->Radius + 24)) continue;
    double a = static_cast<std::int64_t>(80 + 40 * std::sin(4 * time));
    if (c->Duration < 1) a = static_cast<std::int64_t>(c->Duration * a);
    shapes::DrawCircleFilled(target, c->Pos.X, c->Pos.Y, c->Radius, rgbWithAlpha(c->Color, a));
    if (perf.qualityLevel >= 2) continue;
    for (int k = 0; k < 4; ++k) {
      const double phase = std::fmod(2 * time + 0.25 * k, 1.0);
      shapes::DrawCircleFilled(target, c->Pos.X + std::cos(time + 1.57 * k) * c->Radius * 0.5,
                               c->Pos.Y - 20 * phase, 3,
                               {100, 255, 100, toByte(static_cast<std::int64_t>((1 - phase) * a))});
    }
  }
}

}  // namespace lq::gameplay
