// The Adagio hero's frost stacks, freezes and shatters. The frost table
// lives on the hero tower and is reserved for the plan's enemies when the
// hero is placed, so a hit never grows it while the encounter is armed.
#include "internal/scenes/gameplay/hero_adagio.h"

#include <algorithm>

#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/synergy_ids.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {
namespace {

constexpr data::RGBA kFrostColour{100, 200, 255, 255};

bool isAdagio(const Tower* t) { return t != nullptr && t->IsHero && t->Def != nullptr && t->Def->ID == "hero_adagio"; }

void slowAtLeast(Enemy& e, double amount, double seconds) {
  e.SlowAmount = std::max(e.SlowAmount, amount);
  e.SlowTimer = std::max(e.SlowTimer, seconds);
}

}  // namespace

std::int64_t adagioFreezeThreshold(std::int64_t heroLevel) { return heroLevel >= 20 ? 4 : 5; }
double adagioFreezeSeconds(std::int64_t heroLevel) { return heroLevel >= 5 ? 3.0 : 2.0; }

bool heroAdagioOnHit(Tower* t, Enemy* e) {
  if (!isAdagio(t) || e == nullptr) return false;
  std::int64_t& stacks = t->HeroFrostStacks[e];
  ++stacks;
  if (t->HeroLevel >= 5) {
    const double slow = static_cast<double>(stacks) * 0.05;
    if (slow > e->SlowAmount) {
      e->SlowAmount = slow;
      e->SlowTimer = std::max(e->SlowTimer, 1.0);
    }
  }
  if (stacks < adagioFreezeThreshold(t->HeroLevel)) return false;
  e->StunTimer = std::max(e->StunTimer, adagioFreezeSeconds(t->HeroLevel));
  stacks = 0;
  return true;
}

void Scene::heroAdagioOnDeath(Tower* t, const Enemy& dead) {
  if (!isAdagio(t)) return;
  const auto entry = t->HeroFrostStacks.find(&dead);
  const bool frozen = dead.StunTimer > 0;
  if (entry == t->HeroFrostStacks.end() && !frozen) return;
  std::int64_t s = 0;
  if (entry != t->HeroFrostStacks.end()) {
    s = entry->second;
    t->HeroFrostStacks.erase(entry);
  }
  const std::int64_t threshold = adagioFreezeThreshold(t->HeroLevel);
  if (frozen) s = threshold;
  if (s <= 0) return;

  const bool full = s >= threshold;
  const bool symphony = plusOn(synergyIDs().frozen_symphony);
  const bool mayFreeze = full || symphony;
  const std::int64_t spread = full ? threshold : (symphony ? s : 1);
  const double share = static_cast<double>(s) * (t->HeroLevel >= 10 ? 0.03 : 0.02);
  const double r = (t->HeroLevel >= 20 ? 160 : 80) * WorldScale();
  const double freeze = adagioFreezeSeconds(t->HeroLevel);
  const data::RGBA colour = t->Def->Color.A == 0 ? kFrostColour : t->Def->Color;

  spawnSplashRing(dead.Pos.X, dead.Pos.Y, r, colour);
  spawnImpactEffect(dead.Pos.X, dead.Pos.Y, r, colour, kImpactShockwave, 0.35);
  queryResults.clear();
  enemyGrid.QueryRadius(dead.Pos.X, dead.Pos.Y, r, queryResults);
  for (const std::int64_t index : queryResults) {
    Enemy* n = liveEnemyAt(index);
    if (n == nullptr || n == &dead || n->Def == nullptr) continue;
    const double raw = std::min(dead.MaxHealth * share, t->Damage * 3);
    if (raw > 0) {
      const double dealt = n->TakeDamage(heroDamage(*t, raw), 0, 0, 0, 0, 0).first;
      if (dealt > 0) n->TrackDamageSource(t, dealt);
    }
    std::int64_t& stacks = t->HeroFrostStacks[n];
    stacks += spread;
    if (!mayFreeze) {
      slowAtLeast(*n, 0.3, 1.5);
    } else if (stacks >= threshold) {
      n->StunTimer = std::max(n->StunTimer, freeze);
      stacks = 0;
    }
  }
}

}  // namespace lq::gameplay
