// Enemy bodies with their cosmetic extras, the flash of a Da Capo rewind,
// and the boss pass: bosses are queued during the body pass and drawn above
// the crowd with their warnings, between the two readability passes.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "internal/render/shapes/enemy_liquid.h"
#include "internal/render/shapes/rect_effects.h"
#include "internal/render/shapes/texture_cache.h"
#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/enemy_motion.h"
#include "internal/scenes/gameplay/presentation.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/visibility.h"
#include "internal/scenes/gameplay/world_scale.h"
#include "internal/ui/text_draw.h"

namespace lq::gameplay {
namespace {

// A flyer's shadow falls this far below its body; the altitude line joins
// the two.
constexpr double kFlyerShadowDrop = 14;

bool enemyVisible(const Enemy* e) { return gameplayCircleVisible(e->Pos.X, e->Pos.Y, enemyVisualRadius(e)); }

std::uint8_t scaled(std::uint8_t c, double f) { return static_cast<std::uint8_t>(c * f); }

// The dark inner silhouette under a body's lit shape.
shapes::Color enemySilhouetteFillColor(shapes::Color c, std::uint8_t alpha) {
  return {static_cast<std::uint8_t>(c.R / 2), static_cast<std::uint8_t>(c.G / 2), static_cast<std::uint8_t>(c.B / 2),
          alpha};
}

// Where in its storm cycle a liquid body starts: a number in [0, 1) mixed
// from the enemy's life stamp, so neighbours of one kind do not pulse in
// step.
double enemyBreachUnit(std::uint64_t seed) {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace

flyingAltitudeState flyingAltitudeVisualState(std::int64_t qualityLevel, std::int64_t preset) {
  flyingAltitudeState s;
  s.shadows = qualityLevel < 3;
  s.lines = qualityLevel < 2 && preset != kPresetCinematic;
  s.shadowAlpha = preset == kPresetTactical ? 90 : 64;
  return s;
}

void Scene::drawFlyingEnemyShadows(engine::Image* target, const flyingAltitudeState& altitude) {
  if (!altitude.shadows) return;
  circleBatch->Reset();
  for (const Enemy* e : enemies) {
    if (e->Dead || e->Def == nullptr || !e->Def->IsFlying || !enemyVisible(e)) continue;
    const geom::Vec2 at = interpEnemyPos(*e);
    circleBatch->Add(at.X, at.Y + kFlyerShadowDrop, 0.8 * e->Def->Size,
                     {0, 0, 0, static_cast<std::uint8_t>(altitude.shadowAlpha)});
  }
  circleBatch->Draw(target);
}

void Scene::batchFlyingAltitudeLines(const Enemy& e, geom::Vec2 at, std::uint8_t alpha,
                                     const flyingAltitudeState& altitude) {
  if (!altitude.lines) return;
  const data::RGBA g = e.Def->GlowColor;
  outlineBatch->Add(at.X, at.Y + 0.5 * e.Def->Size, at.X, at.Y + kFlyerShadowDrop, 1,
                    {g.R, g.G, g.B, std::min<std::uint8_t>(alpha, 90)});
}

// Every body in one flush of the sprite batch (two around the liquid
// bodies); bosses are queued for the boss pass above the crowd.
void Scene::drawEnemyBodies(engine::Image* target) {
  const std::uint8_t a1 = toByte(static_cast<std::int64_t>(40 + 20 * std::sin(12 * time)));
  const std::uint8_t a2 = toByte(static_cast<std::int64_t>(150 + 105 * std::sin(20 * time)));
  const std::uint8_t a3 = toByte(static_cast<std::int64_t>(30 + 25 * std::sin(18 * time)));
  const std::uint8_t a4 = toByte(static_cast<std::int64_t>(150 + 105 * std::sin(16 * time)));
  const std::int64_t preset = presentationPreset();
  const bool glow = battlefieldReadabilityStyleForPreset(preset).Glow;
  const flyingAltitudeState altitude = flyingAltitudeVisualState(perf.qualityLevel, preset);
  shapes::SpriteBatch& b = *spriteBatch;
  shapes::EnemyLiquidBatch* liquid = shapes::EnemyLiquid();

  drawFlyingEnemyShadows(target, altitude);
  if (liquid != nullptr) liquid->Begin(target, time, photosensitive());
  resetBossDrawScratch();
  for (Enemy* e : enemies) {
    if (e->Dead || e->Def == nullptr || !enemyVisible(e)) continue;
    const data::EnemyDef& d = *e->Def;
    shapes::Color c = toColor(d.Color), g = toColor(d.GlowColor);
    if (e->GravitySlowed && e->SlowTimer > 0) {
      c = {scaled(c.R, 0.75), scaled(c.G, 0.75), scaled(c.B, 0.75), c.A};
      g = {scaled(g.R, 0.65), scaled(g.G, 0.65), scaled(g.B, 0.65), g.A};
    }
    std::uint8_t fill = d.Color.A, glowA = d.GlowColor.A;
    if (e->Phased) {
      fill = glowA = a1;
    } else if (d.PhaseInterval > 0 && e->PhaseTimer < 0.5) {
      fill = a2;
    }
    if (e->Blinking) {
      fill = glowA = a3;
    } else if (d.BlinkInterval > 0 && e->BlinkTimer < 0.5) {
      fill = a4;
    }
    if (e->VulnerabilityTimer > 0) {
      c.R = static_cast<std::uint8_t>(std::min(255, c.R + 50));
      c.G = static_cast<std::uint8_t>(std::min(255, c.G + 30));
      c.B = static_cast<std::uint8_t>(std::max(0, c.B - 40));
    }
    c.A = fill;
    g.A = glowA;
    if (d.IsBoss && bossDraw.drawCount < kBossDrawSlots) {
      const auto i = static_cast<std::size_t>(bossDraw.drawCount++);
      bossDraw.drawEnemies[i] = e;
      bossDraw.drawColors[i] = c;
      continue;
    }
    if (e->IsPortal) continue;
    const double rotation = enemyMotionRotation(*e);
    const geom::Vec2 at = interpEnemyPos(*e);
    const double m = enemyTickMotion(*e);
    const double cue = enemyMotionCueStrengthForDistance(m);
    if (cue > 0 && !d.IsBoss && d.Size < 22 && d.Speed > 45 && perf.qualityLevel < 2) {
      const int ghosts = preset == kPresetCinematic && perf.qualityLevel == 0 ? 2 : 1;
      for (int k = 0; k < ghosts; ++k) {
        const double dist = (0.48 + 0.32 * k) * d.Size + 0.7 * std::min(m, 2.42) * (k + 1);
        const geom::Vec2 ghost = at.Sub(geom::Vec2{std::cos(rotation), std::sin(rotation)}.Scale(dist));
        const auto [base, scale] = k == 0 ? std::pair{34.0, 0.62} : std::pair{16.0, 0.44};
        const double alpha = std::min<double>(fill, std::round(base * cue));
        if (alpha > 0) b.AddFilledGlowSprite(d.Shape, ghost.X, ghost.Y, scale * d.Size, rotation, rgbWithAlpha(g, alpha));
      }
    }
    if (!d.IsBoss && perf.qualityLevel < 2) {
      const double phase = 2 * M_PI * enemyBreachUnit(e->Generation ^ 1981);
      const bool added = liquid != nullptr && liquid->Add(d.Shape, at.X, at.Y, d.Size, rotation, phase, c);
      if (!added) b.AddFilledGlowSprite(d.Shape, at.X, at.Y, 0.94 * d.Size, rotation, enemySilhouetteFillColor(c, fill));
    }
    if (glow && perf.qualityLevel < 2) {
      b.AddGlowSprite(d.Shape, at.X, at.Y, d.Size, rotation, c);
    } else {
      b.AddSimpleSprite(d.Shape, at.X, at.Y, d.Size, rotation, c);
    }
  }
  if (liquid != nullptr) {
    b.DrawFilledSprites(target);
    liquid->Draw();
    b.DrawStrokeSprites(target);
  } else {
    b.DrawFilledThenStrokes(target);
  }
  b.Reset();
  drawEnemyOutlines(target, altitude);
  drawPortals(target);
  drawDaCapoFlashes(target);
}

// Flyers get their altitude line; walkers in motion a short line along
// their heading in a lightened glow colour.
void Scene::drawEnemyOutlines(engine::Image* target, const flyingAltitudeState& altitude) {
  if (perf.qualityLevel >= 5) return;
  const std::uint8_t a1 = toByte(static_cast<std::int64_t>(40 + 20 * std::sin(12 * time)));
  const std::uint8_t a3 = toByte(static_cast<std::int64_t>(30 + 25 * std::sin(18 * time)));
  outlineBatch->Reset();
  for (const Enemy* e : enemies) {
    if (e->Dead || e->Def == nullptr || e->IsPortal || !enemyVisible(e)) continue;
    const std::uint8_t a = e->Phased ? a1 : e->Blinking ? a3 : 255;
    const geom::Vec2 at = interpEnemyPos(*e);
    if (e->Def->IsFlying) {
      batchFlyingAltitudeLines(*e, at, a, altitude);
      continue;
    }
    if (e->Def->IsBoss || !enemyNeedsForwardCue(*e) || !enemyHasTickMotion(*e)) continue;
    const double r = enemyMotionRotation(*e), s = e->Def->Size;
    const geom::Vec2 dir{std::cos(r), std::sin(r)};
    const data::RGBA g = e->Def->GlowColor;
    outlineBatch->Add(at.X + dir.X * 0.08 * s, at.Y + dir.Y * 0.08 * s, at.X + dir.X * 0.62 * s,
                      at.Y + dir.Y * 0.62 * s, 1.5,
                      {static_cast<std::uint8_t>((g.R + 255) / 2), static_cast<std::uint8_t>((g.G + 255) / 2),
                       static_cast<std::uint8_t>((g.B + 255) / 2), std::min<std::uint8_t>(a, 145)});
  }
  outlineBatch->Draw(target);
  outlineBatch->Reset();
}

// Portal enemies are their portal; without the portal shader they are not
// drawn at all.
void Scene::drawPortals(engine::Image* target) {
  shapes::PortalShaderManager* portal = shapes::Portal();
  if (portal == nullptr) return;
  for (const Enemy* e : enemies) {
    if (!e->IsPortal || e->Dead || e->Def == nullptr || !enemyVisible(e)) continue;
    const geom::Vec2 at = interpEnemyPos(*e);
    const double life = e->PortalMaxLife > 0 ? e->PortalLifetime / e->PortalMaxLife : 1;
    portal->DrawPortal(target, at.X, at.Y, time, toColor(e->Def->Color), life, e->PortalSpawnFlash);
  }
}

void Scene::drawDaCapoFlashes(engine::Image* target) {
  for (const Enemy* e : enemies) {
    if (e->Dead || e->Def == nullptr || e->DaCapoFlash <= 0 || !enemyVisible(e)) continue;
    const geom::Vec2 at = interpEnemyPos(*e);
    const double f = e->DaCapoFlash / 0.6;
    const double r = e->Def->Size * (1.5 + 2.5 * (1 - f));
    const auto full = static_cast<std::int64_t>(255 * f);
    shapes::DrawCircleOutline(target, at.X, at.Y, r, 2.5, {160, 100, 255, toByte(full)});
    shapes::DrawCircleOutline(target, at.X, at.Y, 0.7 * r, 1.5, {220, 200, 255, toByte(full / 2)});
    if (f > 0.4) {
      const double h = (f - 0.4) / 0.6;
      shapes::DrawCircleFilled(target, at.X, at.Y, 1.3 * e->Def->Size * h,
                               {220, 180, 255, toByte(static_cast<std::int64_t>(200 * h))});
    }
  }
}

// A boss's body: a wide soft halo, then its glow sprite.
void Scene::drawBossBody(engine::Image* target, const Enemy& e, geom::Vec2 at, shapes::Color c) {
  const data::EnemyDef& d = *e.Def;
  const shapes::Color g = toColor(d.GlowColor);
  shapes::DrawCircleFilled(target, at.X, at.Y, 1.8 * d.Size, rgbWithAlpha(g, g.A / 5.0));
  shapes::DrawCachedGlowShape(target, d.Shape, at.X, at.Y, d.Size, enemyMotionRotation(e), c, g);
}

void Scene::drawBossOverlay(engine::Image* target, const Enemy& e, geom::Vec2 at) {
  const std::string_view id = e.Def->ID;
  if (id == "boss_titanx") {
    const double r0 = (e.BossPhase >= 2 ? 200 : 150) * scaleDist(1);
    if (e.BossSlamCharging && e.BossSlamMaxDur > 0) {
      const double p = 1 - e.BossSlamChargeDur / e.BossSlamMaxDur;
      const double pulse = 0.5 + 0.5 * std::sin(12 * time + 20 * p);
      const auto alpha = static_cast<std::int64_t>(static_cast<double>(static_cast<std::int64_t>(80 + 175 * p)) * pulse);
      shapes::DrawCircleOutline(target, at.X, at.Y, r0 * (1 - 0.6 * p), 2 + 2 * p, {255, 60, 30, toByte(alpha)});
      shapes::DrawCircleFilled(target, at.X, at.Y, 1.5 * e.Def->Size,
                               {255, 100, 50, toByte(static_cast<std::int64_t>(60 * p))});
    }
    if (e.BossSlamImpact > 0) {
      const double f = e.BossSlamImpact / 0.6;
      shapes::DrawCircleOutline(target, at.X, at.Y, (1 - f) * r0, 1 + 3 * f,
                                {255, 120, 50, toByte(static_cast<std::int64_t>(255 * f))});
      shapes::DrawCircleOutline(target, at.X, at.Y, 0.8 * (1 - f) * r0, 2 * f,
                                {255, 60, 20, toByte(static_cast<std::int64_t>(150 * f))});
    }
  } else if (id == "boss_stormwing") {
    drawStormwingDiveMarks(target, e, at);
  } else if (id == "boss_omegacore") {
    const double r = e.OmegaStasisRingR;
    if (!e.OmegaStasisActive || r >= 1500) return;
    const auto a = static_cast<std::int64_t>(180 * (1 - r / 1500));
    if (a <= 0) return;
    shapes::DrawCircleOutline(target, at.X, at.Y, r, 3, {255, 215, 50, toByte(a)});
    shapes::DrawCircleOutline(target, at.X, at.Y, 0.97 * r, 8, {255, 215, 50, toByte(a / 3)});
  }
}

// Where the diving flyer will strike, numbered in its order: crosshair
// rings that fade in over the warning, the target under way brightest, the
// targets already passed gone, and a red ring where the dive ends on the
// core. During the warning faint lines join the boss and its targets.
void Scene::drawStormwingDiveMarks(engine::Image* target, const Enemy& e, geom::Vec2 at) {
  const bool diving = e.BossDiveActive;
  if (!(e.DiveWarningTimer > 0) && !(diving && e.DiveTargetCount > 0)) return;
  const double pulse = 0.7 + 0.3 * std::sin(8 * time);
  const bool warning = e.DiveWarningTimer > 0;
  const double fadeIn = 1 - e.DiveWarningTimer / 1.5;
  const std::int64_t n = std::clamp<std::int64_t>(e.DiveTargetCount, 0, 5);
  static constexpr std::string_view kLabels[] = {"1", "2", "3", "4", "5"};
  for (std::int64_t i = 0; i < n; ++i) {
    if (diving && i < e.DiveCurrentIdx) continue;
    const geom::Vec2 p = e.DiveTargets[static_cast<std::size_t>(i)];
    const bool current = diving && i == e.DiveCurrentIdx;
    const double w = current ? 3.5 : 2.5;
    std::int64_t a = current ? 255 : static_cast<std::int64_t>(200 * pulse);
    if (warning) a = static_cast<std::int64_t>(static_cast<double>(a) * fadeIn);
    const double r = 35 + 8 * std::sin(6 * time + 2 * static_cast<double>(i));
    const shapes::Color c{100, 200, 255, toByte(a)};
    shapes::DrawCircleOutline(target, p.X, p.Y, r, w, c);
    shapes::DrawCircleOutline(target, p.X, p.Y, r + 3, w + 2, {100, 200, 255, toByte(a / 3)});
    shapes::DrawCircleOutline(target, p.X, p.Y, 14, 0.8 * w, c);
    for (const geom::Vec2 d : {geom::Vec2{1, 0}, geom::Vec2{-1, 0}, geom::Vec2{0, 1}, geom::Vec2{0, -1}}) {
      shapes::DrawLine(target, p.X + 10 * d.X, p.Y + 10 * d.Y, p.X + 30 * d.X, p.Y + 30 * d.Y, 0.8 * w, c);
    }
    for (const geom::Vec2 q : {geom::Vec2{1, 1}, geom::Vec2{-1, 1}, geom::Vec2{1, -1}, geom::Vec2{-1, -1}}) {
      const double bx = p.X + 0.7 * r * q.X, by = p.Y + 0.7 * r * q.Y;
      shapes::DrawLine(target, bx, by, bx + 12 * q.X, by, 0.8 * w, c);
      shapes::DrawLine(target, bx, by, bx, by + 12 * q.Y, 0.8 * w, c);
    }
    shapes::DrawCircleFilled(target, p.X, p.Y, 3, c);
    if (e.DivingCore) {
      shapes::DrawCircleOutline(target, p.X, p.Y, r + 8, w + 1,
                                {255, 50, 50, toByte(static_cast<std::int64_t>(0.8 * static_cast<double>(a)))});
    }
    ui::DrawUITextCenteredSized(target, kLabels[i], static_cast<int>(p.X), static_cast<int>(p.Y - r - 20), 22, c);
  }
  if (!warning || n == 0) return;
  const auto a2 = static_cast<std::int64_t>(120 * pulse * fadeIn);
  shapes::DrawLine(target, at.X, at.Y, e.DiveTargets[0].X, e.DiveTargets[0].Y, 2, {100, 200, 255, toByte(a2)});
  for (std::int64_t i = 1; i < n; ++i) {
    const geom::Vec2 a = e.DiveTargets[static_cast<std::size_t>(i - 1)], b = e.DiveTargets[static_cast<std::size_t>(i)];
    shapes::DrawLine(target, a.X, a.Y, b.X, b.Y, 1, {100, 200, 255, toByte(a2 / 2)});
  }
}

void Scene::drawBossPass(engine::Image* target) {
  const bool bosses = bossDraw.drawCount > 0;
  if (bosses) drawEnemyReadabilityHUD(target, false);
  for (std::int64_t i = 0; i < bossDraw.drawCount; ++i) {
    const Enemy& e = *bossDraw.drawEnemies[static_cast<std::size_t>(i)];
    const geom::Vec2 at = interpEnemyPos(e);
    if (!gameplayCircleVisible(at.X, at.Y, enemyVisualRadius(&e))) continue;
    drawBossBody(target, e, at, bossDraw.drawColors[static_cast<std::size_t>(i)]);
    drawBossOverlay(target, e, at);
  }
  neighbours->drawRouteBreachForeground(target);
  drawEnemyReadabilityHUD(target, bosses);
  drawCoreHealthBars(target);
}

}  // namespace lq::gameplay
