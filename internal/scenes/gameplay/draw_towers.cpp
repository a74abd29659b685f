// The layers between the terrain and the shots: per-tower effects, the
// synergy links, the tower bodies with their link-glow and beat-flash rings,
// per-tower overlays, the selection and hover rings and the poison clouds.
// Each layer empties the shared batches it uses and draws each once.
#include <cmath>

#include "internal/render/shapes/instanced_effects.h"
#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/poison_cloud.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/visibility.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {

void Scene::drawTowerEffectsPass(engine::Image* target) {
  beamBatch->Reset();
  circleBatch->Reset();
  outlineBatch->Reset();
  for (const Tower* t : combat.towers) neighbours->drawTowerEffects(target, *t);
  outlineBatch->Draw(target);
  beamBatch->Draw(target);
  circleBatch->Draw(target);
}

// Every pair of a synergy's members is joined by a soft wide line, a
// brighter middle one and a thin core, in the two towers' colours.
void Scene::drawSynergyLinks(engine::Image* target) {
  const double p = 0.6 + 0.4 * std::sin(3 * time);
  const std::uint8_t a1 = toByte(static_cast<std::int64_t>(20 * p));
  const std::uint8_t a2 = toByte(static_cast<std::int64_t>(50 * p));
  const std::uint8_t a3 = toByte(static_cast<std::int64_t>(120 * p));
  synLineBatch->Reset();
  for (const ActiveSynergy& s : activeSynergies) {
    for (std::size_t i = 0; i < s.Towers.size(); ++i) {
      for (std::size_t j = i + 1; j < s.Towers.size(); ++j) {
        const Tower& a = *s.Towers[i];
        const Tower& b = *s.Towers[j];
        if (a.Def == nullptr || b.Def == nullptr) continue;
        for (const auto& [width, alpha] : {std::pair{6.0, a1}, std::pair{3.0, a2}, std::pair{1.0, a3}}) {
          synLineBatch->AddGradient(a.Pos.X, a.Pos.Y, b.Pos.X, b.Pos.Y, width, rgbWithAlpha(a.Def->Color, alpha),
                                    rgbWithAlpha(b.Def->Color, alpha));
        }
      }
    }
  }
  synLineBatch->Draw(target);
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

// The bodies, then the link-glow and beat-flash rings above them.
void Scene::drawTowerSpritePass(engine::Image* target) {
  outlineBatch->Reset();
  for (const Tower* t : combat.towers) {
    if (t->Def == nullptr) continue;
    if (const double g = t->SynergyLinkGlowTimer; g > 0) {
      outlineBatch->AddCircleOutline(t->Pos.X, t->Pos.Y, t->Def->Size + (1 - g) * 40, 2,
                                     rgbWithAlpha(t->SynergyLinkGlowColor, static_cast<std::int64_t>(g * 180)));
    }
    const towerLook look = towerLookFor(*t);
    spriteBatch->AddTowerSprite(t->Def->Shape, look.pos.X, look.pos.Y, look.size, look.rotation, look.colour);
  }
  spriteBatch->DrawTowerSprites(target);
  spriteBatch->DrawFilledSprites(target);
  spriteBatch->Reset();
  for (const Tower* t : combat.towers) {
    if (t->Def == nullptr || t->BeatFlashTimer <= 0) continue;
    const double f = t->BeatFlashTimer / 0.15;
    outlineBatch->AddCircleOutline(t->Pos.X, t->Pos.Y, t->Def->Size + 8 + (1 - f) * 4, 2,
                                   {255, 255, 255, toByte(static_cast<std::int64_t>(120 * f))});
  }
  outlineBatch->Draw(target);
}

void Scene::drawTowerOverlaysPass(engine::Image* target) {
  outlineBatch->Reset();
  beamBatch->Reset();
  circleBatch->Reset();
  for (const Tower* t : combat.towers) neighbours->drawTowerOverlays(target, *t);
  beamBatch->Draw(target);
  outlineBatch->Draw(target);
  circleBatch->Draw(target);
}

// The selected tower shows its range and a breathing ring; a hovered tower
// that is not the selected one shows its range as a faint disc.
void Scene::drawSelectionRings(engine::Image* target) {
  if (const Tower* t = sel.placed; t != nullptr && t->Def != nullptr) {
    shapes::DrawCircleOutline(target, t->Pos.X, t->Pos.Y, t->Range, 2, {255, 255, 255, 100});
    const double s = 0.5 + 0.5 * std::sin(4 * time);
    shapes::DrawCircleOutline(target, t->Pos.X, t->Pos.Y, t->Def->Size + 12 + 2 * s, 1.5,
                              {255, 255, 255, toByte(static_cast<std::int64_t>(100 + 120 * s))});
  }
  if (const Tower* t = hoveredTower; t != nullptr && t != sel.placed) {
    shapes::DrawCircleFilled(target, t->Pos.X, t->Pos.Y, t->Range, {0, 80, 80, 40});
    shapes::DrawCircleOutline(target, t->Pos.X, t->Pos.Y, t->Range, 1.5, {0, 150, 150, 100});
  }
}

// A cloud pulses, fades out over its last second and, at the richer
// quality levels, bubbles.
void Scene::drawPoisonClouds(engine::Image* target) {
  circleBatch->Reset();
  for (const PoisonCloud* c : combat.poisonClouds) {
    if (!gameplayCircleVisible(c->Pos.X, c->Pos.Y, c->Radius + 24)) continue;
    double a = static_cast<std::int64_t>(80 + 40 * std::sin(4 * time));
    if (c->Duration < 1) a = static_cast<std::int64_t>(c->Duration * a);
    circleBatch->Add(c->Pos.X, c->Pos.Y, c->Radius, rgbWithAlpha(c->Color, a));
    if (perf.qualityLevel >= 2) continue;
    for (int k = 0; k < 4; ++k) {
      const double phase = std::fmod(2 * time + 0.25 * k, 1.0);
      circleBatch->Add(c->Pos.X + std::cos(time + 1.57 * k) * c->Radius * 0.5, c->Pos.Y - 20 * phase, 3,
                       {100, 255, 100, toByte(static_cast<std::int64_t>((1 - phase) * a))});
    }
  }
  circleBatch->Draw(target);
}

// Shader auras of the enemies that emit one; the tower-disabling and
// tower-draining kinds vanish while their enemy is phased.
void Scene::drawEnemyAuras(engine::Image* target) {
  shapes::AuraShader* aura = shapes::Aura();
  if (perf.qualityLevel >= 3 || aura == nullptr) return;
  aura->ResetBatch();
  for (const Enemy* e : enemies) {
    if (e->Dead || e->Def == nullptr) continue;
    const auto kind = static_cast<std::int64_t>(e->Def->AuraType);
    if (kind < 1 || kind > 5 || (kind >= 4 && e->Phased)) continue;
    if (!gameplayCircleVisible(e->Pos.X, e->Pos.Y, enemyVisualRadius(e))) continue;
    const geom::Vec2 at = interpEnemyPos(*e);
    aura->AddToBatch(at.X, at.Y, scaleDist(e->Def->AuraRadius), kind);
  }
  aura->DrawBatch(target, time);
}

}  // namespace lq::gameplay
