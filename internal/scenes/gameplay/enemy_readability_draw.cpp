// What is happening to each enemy, drawn on top of it: status auras, stacks,
// the support auras it stands in, the warnings of spawners, and its health,
// shield and armour bars. Bosses get their own status marks and the same
// bars, in a second pass above their bodies.
#include <array>
#include <cmath>

#include "internal/game/layout.h"
#include "internal/render/shapes/status_effects.h"
#include "internal/render/shapes/status_rings.h"
#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/visibility.h"

namespace lq::gameplay {
namespace {

// Colours of the aura kinds an enemy may emit, by kind; others are black.
shapes::Color auraKindColor(std::int64_t kind) {
  switch (kind) {
    case 1: return {255, 120, 50, 255};
    case 2: return {80, 200, 255, 255};
    case 3: return {180, 255, 180, 255};
    case 4: return {255, 40, 80, 255};
    case 5: return {160, 80, 255, 255};
    default: return {0, 0, 0, 255};
  }
}

void disc(shapes::CircleBatch& b, double x, double y, double r, shapes::Color c, double alpha) {
  b.Add(x, y, r, rgbWithAlpha(c, static_cast<std::int64_t>(alpha)));
}

// The status kinds an enemy shows, in their fixed order, with their colours.
constexpr std::array<shapes::Color, 5> kStatusColors = {{
    {50, 255, 50, 255},    // poison
    {100, 200, 255, 255},  // slow
    {180, 100, 255, 255},  // gravity slow
    {255, 120, 30, 255},   // burn
    {255, 220, 60, 255},   // suppressed
}};

constexpr std::size_t kBurnStatus = 3;

std::array<bool, 5> activeStatuses(const Enemy& e) {
  return {e.PoisonTimer > 0, e.SlowTimer > 0 && !e.GravitySlowed, e.SlowTimer > 0 && e.GravitySlowed,
          e.BurnTimer > 0 && e.BurnStacks > 0, e.Suppressed};
}

}  // namespace

// One pass over the ordinary enemies or over the bosses: every mark goes
// into the shared batches, drawn once each at the end.
void Scene::drawEnemyReadabilityHUD(engine::Image* target, bool bosses) {
  const double left = static_cast<double>(game::GameAreaX), top = static_cast<double>(game::GameAreaY);
  const double right = left + static_cast<double>(game::GameAreaW), bottom = top + static_cast<double>(game::GameAreaH);
  healthBarBatch->Reset();
  circleBatch->Reset();
  shapes::StatusEffectShader* auras = shapes::StatusEffects();
  if (auras != nullptr) auras->Reset();
  shapes::StatusRingRenderer* rings = shapes::StatusRings();
  if (rings != nullptr) rings->entries.clear();
  for (const Enemy* e : enemies) {
    if (e->Def == nullptr || e->Def->IsBoss != bosses) continue;
    const double r = enemyVisualRadius(e);
    if (!(e->Pos.X >= left - r && e->Pos.X <= right + r && e->Pos.Y >= top - r && e->Pos.Y <= bottom + r)) continue;
    const geom::Vec2 at = interpEnemyPos(*e);
    batchEnemyEffects(target, *e, at);
    batchEnemyHealthBar(*e, at);
  }
  if (auras != nullptr) auras->Draw(target, time);
  if (rings != nullptr && !perf.mediumQuality) rings->Draw(target, time);
  circleBatch->Draw(target);
  healthBarBatch->Draw(target);
}

void Scene::batchEnemyEffects(engine::Image* screen, const Enemy& e, geom::Vec2 at) {
  if (e.Def->IsBoss) return drawBossStatus(screen, e);
  if (perf.reducedQuality) return;
  const double x = at.X, y = at.Y, s = e.Def->Size, t = time;
  shapes::CircleBatch& target = *circleBatch;
  batchStatusMarks(e, at);
  if (const std::int64_t n = std::min<std::int64_t>(e.ResonanceStacks, 5); n > 0) {
    const double f = static_cast<double>(n) / 5, q = 0.6 + 0.4 * std::sin(4 * t + 0.1 * x);
    disc(target, x, y, s + 4 + 8 * f, {255, 50, 200, 255}, 80 + 120 * f * q);
    if (n >= 3) disc(target, x, y, s + 10 + 8 * f, {180, 30, 255, 255}, 40 + 60 * f * q);
    for (std::int64_t i = 0; i < n; ++i) {
      const double di = static_cast<double>(i);
      disc(target, x - 3 * static_cast<double>(n - 1) + 6 * di, y - s - 18, 2.5,
           {255, toByte(50 + 40 * di), toByte(200 + 11 * di), 255}, 200 * (0.7 + 0.3 * std::sin(6 * t + 1.2 * di)));
    }
  }
  if (e.AuraSpeedBuff > 0) {
    const shapes::Color haste{255, 120, 50, 255};
    for (int i = 0; i < 3; ++i) {
      const double phi = std::fmod(4 * t + 0.33 * i, 1.0);
      disc(target, x - 12 * phi, y + 3 * std::sin(2 * i + 6 * t), 2 - 0.8 * phi, haste, 180 * (1 - phi));
    }
    disc(target, x, y, s + 3, haste, 30 * (0.6 + 0.4 * std::sin(5 * t + 0.1 * x)));
  }
  if (e.HasWardenShield && e.Shield > 0) disc(target, x, y - s - 22, 2.5, {80, 200, 255, 255}, 220 * (0.7 + 0.3 * std::sin(4 * t)));
  if (e.NearWarden) disc(target, x, y, s + 4, {80, 200, 255, 255}, 25 * (0.5 + 0.5 * std::sin(3 * t + 0.1 * y)));
  if (const double interval = e.Def->SpawnMinionInterval;
      interval > 0 && !e.Dead && e.MinionSpawnTimer > 0 && e.MinionSpawnTimer <= 0.3 * interval) {
    const double k = 1 - e.MinionSpawnTimer / (0.3 * interval);
    disc(target, x, y, s + 6 + 4 * k, {200, 180, 50, 255}, 60 + 140 * k * std::abs(std::sin(8 * t)));
  }
  if (e.NearMender) {
    const shapes::Color mend{180, 255, 180, 255};
    for (int i = 0; i < 2; ++i) {
      const double phi = std::fmod(2.5 * t + 0.5 * i, 1.0);
      disc(target, x + 6 * std::sin(3 * i + 4 * t), y - 18 * phi, 1.8 - 0.6 * phi, mend, 200 * (1 - phi));
    }
    disc(target, x, y, s + 3, mend, 25 * (0.5 + 0.5 * std::sin(3.5 * t + 0.08 * x)));
  }
  if (e.VirusAttached) disc(target, x, y, s + 5 + 2 * std::sin(6 * t), {255, 100, 40, 255}, 120 * (0.6 + 0.4 * std::sin(8 * t)));
  if (const auto kind = static_cast<std::int64_t>(e.Def->AuraType); kind != 0) {
    const double h = 0.5 + 0.5 * std::sin(3 * t + 0.05 * x + 0.05 * y);
    disc(target, x, y, s + 6 + h, auraKindColor(kind), 10 + 10 * h);
  }
}

// A boss's status marks: nothing of its own yet beyond its bars.
void Scene::drawBossStatus(engine::Image*, const Enemy&) {}

double Scene::enemyBodyReadabilityRadius(const Enemy& e) const { return e.Def != nullptr ? e.Def->Size : 0; }

// Every active status gets its aura; several at once also show as a
// segmented ring, one segment per status in kind order.
void Scene::batchStatusMarks(const Enemy& e, geom::Vec2 at) {
  shapes::StatusEffectShader* auras = shapes::StatusEffects();
  shapes::StatusRingRenderer* rings = shapes::StatusRings();
  shapes::StatusRingEntry entry{.X = at.X, .Y = at.Y, .R = e.Def->Size};
  const std::array<bool, 5> active = activeStatuses(e);
  for (std::size_t k = 0; k < active.size(); ++k) {
    if (!active[k]) continue;
    if (auras != nullptr) {
      auras->AddCircle(at.X, at.Y, e.Def->Size, static_cast<std::int64_t>(k), kStatusColors[k],
                       k == kBurnStatus ? e.BurnStacks : 0);
    }
    entry.SegColors[static_cast<std::size_t>(entry.NumSegs++)] = kStatusColors[k];
  }
  if (rings != nullptr && entry.NumSegs >= 2 && rings->entries.size() < rings->entries.capacity()) {
    rings->entries.push_back(entry);
  }
}

void Scene::batchEnemyHealthBar(const Enemy& e, geom::Vec2 at) {
  const bool whole = e.Health >= e.MaxHealth && e.Shield >= e.MaxShield && e.Armor >= e.MaxArmor;
  if (perf.qualityLevel >= 5 && whole) return;
  shapes::LineBatch& b = *healthBarBatch;
  const double w = 2.5 * e.Def->Size, x0 = at.X - w / 2;
  const double y = at.Y - enemyBodyReadabilityRadius(e) - 12;
  b.AddHorizontal(x0, x0 + w, y, 4, {40, 0, 0, 200});
  double row = y;
  if (e.MaxShield > 0 && perf.qualityLevel < 5) {
    row -= 5;
    b.AddHorizontal(x0, x0 + w * std::clamp(e.Shield / e.MaxShield, 0.0, 1.0), row, 3, {100, 150, 255, 255});
  }
  if (e.MaxArmor > 0 && perf.qualityLevel < 5) {
    row -= 5;
    b.AddHorizontal(x0, x0 + w * std::clamp(e.Armor / e.MaxArmor, 0.0, 1.0), row, 3, {220, 160, 40, 255});
  }
  const double f = e.MaxHealth > 0 ? std::clamp(e.Health / e.MaxHealth, 0.0, 1.0) : 0;
  const shapes::Color c = f < 0.3 ? shapes::Color{255, 50, 50, 255} : f < 0.6 ? shapes::Color{255, 200, 0, 255}
                                                                              : shapes::Color{0, 255, 100, 255};
  b.AddHorizontal(x0, x0 + w * f, y, 4, c);
}

}  // namespace lq::gameplay
