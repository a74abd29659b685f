// The synergy rebuild: after every change that can alter membership or
// effects, every synergy result is thrown away and found again from the
// placed towers. Towers are walked in placement order and definitions in
// catalogue order, so every tie follows from those two orders and peers,
// replays and worker counts agree. Distances are compared squared in the
// canonical 1600 × 990 layout, inclusive of the radius.
#include <algorithm>
#include <cmath>

#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/synergy_capacity.h"
#include "internal/scenes/gameplay/synergy_effects.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {
namespace {

static_assert(std::tuple_size_v<synergyDomains> == std::tuple_size_v<decltype(synergySlots::bucket)>);

bool seatMode(GameMode m) { return m == GameMode::Coop || m == GameMode::Versus; }

std::uint8_t blend(std::uint8_t a, std::uint8_t b, double t) {
  return static_cast<std::uint8_t>(static_cast<double>(a) * (1 - t) + static_cast<double>(b) * t);
}

data::RGBA blendColour(data::RGBA a, data::RGBA b, double t) {
  return {blend(a.R, b.R, t), blend(a.G, b.G, t), blend(a.B, b.B, t), blend(a.A, b.A, t)};
}

// Pairs take the even mix, trios mix the third in by a third, and larger
// groups keep a running mean.
data::RGBA linkGlowColour(std::span<Tower* const> members) {
  data::RGBA m = members[0]->Def->Color;
  if (members.size() == 2) return blendColour(m, members[1]->Def->Color, 0.5);
  if (members.size() == 3)
    return blendColour(blendColour(m, members[1]->Def->Color, 0.5), members[2]->Def->Color, 0.33);
  for (std::size_t k = 1; k < members.size(); ++k) {
    m = blendColour(m, members[k]->Def->Color, 1.0 / static_cast<double>(k + 1));
  }
  return m;
}

}  // namespace

const data::MasteryPerkMods& Scene::ownerPerks(const Tower& t) const {
  if (seatMode(gameMode) && players[0].has_value() && t.OwnerID <= 1 && players[t.OwnerID].has_value()) {
    return players[t.OwnerID]->MasteryPerks;
  }
  return masteryPerks;
}

// Both peers of a match use the smallest radius any seat owns, so that
// they find the same synergies whatever each player unlocked.
double Scene::authoritativeSynergyRadiusMult() const {
  auto usable = [](double m) { return m > 0 ? m : 1.0; };
  if (!seatMode(gameMode) || !players[0].has_value()) return usable(masteryPerks.SynergyRadiusMult);
  double smallest = 0;
  bool any = false;
  for (const auto& seat : players) {
    if (!seat) continue;
    const double m = usable(seat->MasteryPerks.SynergyRadiusMult);
    smallest = any ? std::min(smallest, m) : m;
    any = true;
  }
  return any ? smallest : 1.0;
}

double Scene::synergyDistanceSquared(double ax, double ay, double bx, double by) const {
  const double s = WorldScale() > 0 ? WorldScale() : 1.0;
  const double dx = (ax - bx) / s;
  const double dy = (ay - by) / s;
  return dx * dx + dy * dy;
}

bool Scene::authoritativeSynergyIsPlus(std::size_t defIndex) const {
  if (mp.conn != nullptr || saveManager == nullptr || defIndex >= data::SynergyCount) return false;
  return synergyLevels[defIndex] >= data::SynergyPlusLevel;
}

void Scene::resetTowerSynergyFields(Tower& t) const {
  t.SynergyDamageMult = t.SynergyRangeMult = t.SynergyFireRateMult = 1;
  t.SynergySlowDurMult = t.SynergySplashMult = t.SynergyAuraBuffMult = 1;
  t.SynergyCritBonus = ownerPerks(t).CritBonus;
  t.SynergyArmorShred = t.DisruptChainPulseTimer = t.DisruptChainVizTimer = t.SynergyPushback = 0;
  t.SynergyBeamExtraChain = t.SynergyPrismMiniExplosions = 0;
  t.SynergyPrismSplashRadius = t.SynergyPrismSlowBoost = t.SynergyPrismFieldSlow = t.SynergyPrismPoisonTickMult = 0;
  t.SynergyPulseCritBonus = 0;
  t.SynergyPulseChainBonus = 0;
  t.SynergySentinelPinVuln = t.SynergySentinelPinExt = t.SynergySentinelArcAdd = 0;
  t.SynergyPlusBarrageInterval = 0;
  t.SynergyPlusBeamRampBoost = t.SynergyPlusGravityBoost = t.SynergyPlusFlyingDmgBoost = 0;
  t.SynergyDroneAuraRngBonus = t.SynergyDroneSpotted = t.SynergyDroneChainChance = t.SynergyDroneChainDmg = 0;
  t.SynergyMiniPoison = t.SynergyCanTargetGround = t.SynergyCanTargetFlying = t.SynergyDisruptChain = false;
  t.SynergyChainSplash = t.SynergySplashChainBounce = t.SynergyLeaveFrostField = t.SynergyDisruptSplashCrit = false;
  t.SynergyChainPoison = t.SynergyGravitySupercharge = t.SynergyBarrageMiniMissile = false;
  t.SynergyPulseBonusShot = t.SynergyPulsePropagateNexus = false;
  t.SynergyPlusKillzone = t.SynergyPlusOverwatch = t.SynergyPlusPaintTargets = t.SynergyPlusResonance = false;
  t.SynergyPlusDownbeatFreeShot = t.SynergyPlusHunterKillerCrit = t.SynergyPlusCrescendoHoldBuff = false;
  t.SynergyPlusCritChain = t.SynergyChainPoisonPlus = t.SynergyPlusPrismIlluminate = false;
  t.SynergyDroneDmgBuff = t.SynergyDroneRetarget = false;
  t.Pierce = t.SkillPierce;
  t.ChainCount = t.SkillChainCount;
}

void Scene::recalculateSynergies() {
  std::vector<Tower*>& towers = combat.towers;
  for (Tower* t : towers) resetTowerSynergyFields(*t);

  for (auto& bucket : synergyTypeBuckets) bucket.clear();
  tempoTowers.clear();
  prismTowers.clear();
  for (Tower* t : towers) {
    if (t->Def->ID == "tempo") tempoTowers.push_back(t);
    if (t->Def->ID == "prism") prismTowers.push_back(t);
  }
  for (Tower* t : towers) {
    if (t->CorruptionEffect == 0) appendSynergyTypeBucket(synergyBucketOf(t->Def), t);
  }
  buildSynergyBucketCells();
  resetActiveSynergyStorage();
  complexSynergyFlags = {};
  if (saveManager != nullptr) {
    const auto defs = data::Synergies();
    for (std::size_t i = 0; i < defs.size(); ++i) synergyLevels[i] = saveManager->GetSynergyLevel(defs[i].ID);
  }

  const auto defs = data::Synergies();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    switch (synergySlotsAt(i).count) {
      case 2:
        findPairSynergies(i);
        break;
      case 3:
        findTrioSynergies(i);
        break;
      default:
        findMultiSynergy(i);
        break;
    }
  }
  rebindComplexSynergyTowerSlices();

  if (gameMode == GameMode::TutorialChallenge && challenge.def && !activeSynergies.empty()) {
    challenge.synergyActive = true;
  }
  synergyPlusActive.fill(false);
  for (const ActiveSynergy& r : activeSynergies) {
    if (const std::size_t i = synergyIndexOf(r.Def); r.IsPlus && i < data::SynergyCount) synergyPlusActive[i] = true;
  }
  recalculateNexusBuffs();
  applyHeldCrescendoBuff();
  applyOmegaScaling();
  for (Tower* t : towers) t->recalculateStats();
}

// Buckets, cells and partner lists are in placement order, and each search
// walks them in that order: the records come out as if every tower of one
// slot were tried against every tower of the next.
void Scene::buildSynergyBucketCells() {
  const double scale = WorldScale() > 0 ? WorldScale() : 1.0;
  std::size_t most = 0;
  for (std::size_t b = 0; b < kSynergyBucketCount; ++b) {
    const std::vector<Tower*>& bucket = synergyTypeBuckets[b];
    std::vector<synergyCell>& cells = synergyBucketCells[b];
    if (!capacityFrozen && cells.capacity() < bucket.capacity()) cells.reserve(bucket.capacity());
    most = std::max(most, bucket.capacity());
    buildSynergyCells(bucket, scale, cells);
  }
  for (auto& near : synergyNearScratch) {
    if (!capacityFrozen && near.capacity() < most) near.reserve(most);
  }
}

void Scene::nearSynergyPartners(std::int64_t bucket, const Tower& t, double radius, std::vector<std::uint32_t>& out) {
  const double scale = WorldScale() > 0 ? WorldScale() : 1.0;
  synergyCellsNear(synergyBucketCells[static_cast<std::size_t>(bucket)], t.Pos.X / scale, t.Pos.Y / scale, radius, out);
}

void Scene::findPairSynergies(std::size_t defIndex) {
  const synergySlots& slots = synergySlotsAt(defIndex);
  if (slots.bucket[0] < 0 || slots.bucket[1] < 0) return;
  const auto& a = synergyTypeBuckets[static_cast<std::size_t>(slots.bucket[0])];
  const auto& b = synergyTypeBuckets[static_cast<std::size_t>(slots.bucket[1])];
  if (a.empty() || b.empty()) return;
  const double r = data::Synergies()[defIndex].Radius * authoritativeSynergyRadiusMult();
  const double r2 = r * r;
  std::vector<std::uint32_t>& nearB = synergyNearScratch[0];
  for (Tower* ta : a) {
    nearSynergyPartners(slots.bucket[1], *ta, r, nearB);
    for (const std::uint32_t j : nearB) {
      Tower* tb = b[j];
      if (ta == tb || synergyDistanceSquared(ta->Pos.X, ta->Pos.Y, tb->Pos.X, tb->Pos.Y) > r2) continue;
      const std::array<Tower*, 2> members{ta, tb};
      formSynergyInstance(defIndex, members);
    }
  }
}

void Scene::findTrioSynergies(std::size_t defIndex) {
  const synergySlots& slots = synergySlotsAt(defIndex);
  for (std::size_t s = 0; s < 3; ++s) {
    if (slots.bucket[s] < 0 || synergyTypeBuckets[static_cast<std::size_t>(slots.bucket[s])].empty()) return;
  }
  const auto& a = synergyTypeBuckets[static_cast<std::size_t>(slots.bucket[0])];
  const auto& b = synergyTypeBuckets[static_cast<std::size_t>(slots.bucket[1])];
  const auto& c = synergyTypeBuckets[static_cast<std::size_t>(slots.bucket[2])];
  const double r = data::Synergies()[defIndex].Radius * authoritativeSynergyRadiusMult();
  const double r2 = r * r;
  auto near = [&](const Tower* x, const Tower* y) {
    return synergyDistanceSquared(x->Pos.X, x->Pos.Y, y->Pos.X, y->Pos.Y) <= r2;
  };
  std::vector<std::uint32_t>& nearB = synergyNearScratch[0];
  std::vector<std::uint32_t>& nearC = synergyNearScratch[1];
  for (Tower* ta : a) {
    nearSynergyPartners(slots.bucket[1], *ta, r, nearB);
    nearSynergyPartners(slots.bucket[2], *ta, r, nearC);
    for (const std::uint32_t j : nearB) {
      Tower* tb = b[j];
      if (tb == ta || !near(ta, tb)) continue;
      for (const std::uint32_t k : nearC) {
        Tower* tc = c[k];
        if (tc == ta || tc == tb || !near(ta, tc) || !near(tb, tc)) continue;
        const std::array<Tower*, 3> members{ta, tb, tc};
        formSynergyInstance(defIndex, members);
      }
    }
  }
}

void Scene::findMultiSynergy(std::size_t defIndex) {
  const data::SynergyDef& def = data::Synergies()[defIndex];
  const synergySlots& slots = synergySlotsAt(defIndex);
  const std::size_t n = slots.count;
  if (n < 4) return;
  std::size_t candidates = 0;
  for (std::size_t j = 0; j < n; ++j) {
    if (slots.bucket[j] < 0) return;
    candidates += synergyTypeBuckets[static_cast<std::size_t>(slots.bucket[j])].size();
  }
  // Each pick keeps the lists it narrows on top of the ones before it, and
  // no pick's lists hold more than all candidates together.
  const std::size_t need = n * candidates;
  if (synergyCandidates.capacity() < need || synergyPicked.capacity() < n) {
    if (capacityFrozen) {
      ++synergyAdmissionSkipped;
      return;
    }
    synergyCandidates.reserve(need);
    synergyPicked.reserve(n);
  }
  auto inMode = [&](const Tower* t, std::size_t slot) {
    return slot >= def.RequiredModes.size() || def.RequiredModes[slot].empty() ||
           String(t->ActiveMode) == def.RequiredModes[slot];
  };
  const double r = def.Radius * authoritativeSynergyRadiusMult();
  const double r2 = r * r;
  std::vector<std::uint32_t>& near = synergyNearScratch[0];
  synergyPicked.assign(n, nullptr);
  bool found = false;
  // The first slot's towers in turn, each with every later slot narrowed to
  // the towers (in that slot's mode) within the radius of it.
  for (Tower* first : synergyTypeBuckets[static_cast<std::size_t>(slots.bucket[0])]) {
    if (!inMode(first, 0)) continue;
    synergyCandidates.clear();
    synergyDomains open{};
    bool viable = true;
    for (std::size_t s = 1; s < n && viable; ++s) {
      const auto& bucket = synergyTypeBuckets[static_cast<std::size_t>(slots.bucket[s])];
      nearSynergyPartners(slots.bucket[s], *first, r, near);
      const std::size_t from = synergyCandidates.size();
      for (const std::uint32_t i : near) {
        Tower* d = bucket[i];
        if (d != first && inMode(d, s) &&
            synergyDistanceSquared(first->Pos.X, first->Pos.Y, d->Pos.X, d->Pos.Y) <= r2) {
          synergyCandidates.push_back(d);
        }
      }
      open[s] = {synergyCandidates.data() + from, synergyCandidates.size() - from};
      viable = !open[s].empty();
    }
    synergyPicked[0] = first;
    if (viable && pickMultiSynergyTowers(open, 1, n, r2)) {
      found = true;
      break;
    }
  }
  synergyCandidates.clear();
  if (found) formSynergyInstance(defIndex, synergyPicked);
  synergyPicked.clear();
}

// Depth first, slot by slot, each slot's towers in placement order: the
// first complete group wins, which favours the earliest placed towers slot
// by slot. A pick narrows every later slot to the towers within the radius
// of it, so each tower is tested once against each pick, and a slot left
// empty ends the branch before anything is tried under it.
bool Scene::pickMultiSynergyTowers(const synergyDomains& open, std::size_t slot, std::size_t n, double radiusSq) {
  if (slot == n) return true;
  for (Tower* c : open[slot]) {
    const std::size_t mark = synergyCandidates.size();
    synergyDomains next = open;
    bool viable = true;
    for (std::size_t s = slot + 1; s < n && viable; ++s) {
      const std::size_t from = synergyCandidates.size();
      for (Tower* d : open[s]) {
        if (d != c && synergyDistanceSquared(c->Pos.X, c->Pos.Y, d->Pos.X, d->Pos.Y) <= radiusSq) {
          synergyCandidates.push_back(d);
        }
      }
      next[s] = {synergyCandidates.data() + from, synergyCandidates.size() - from};
      viable = !next[s].empty();
    }
    synergyPicked[slot] = c;
    if (viable && pickMultiSynergyTowers(next, slot + 1, n, radiusSq)) return true;
    synergyCandidates.resize(mark);
  }
  synergyPicked[slot] = nullptr;
  return false;
}

void Scene::formSynergyInstance(std::size_t defIndex, std::span<Tower* const> members) {
  const data::SynergyDef* def = &data::Synergies()[defIndex];
  ActiveSynergy* record =
      reserveActiveSynergyRecord(def, authoritativeSynergyIsPlus(defIndex), static_cast<std::int64_t>(members.size()));
  if (record == nullptr) return;
  std::copy(members.begin(), members.end(), record->Towers.begin());
  const double level = synergyLevelBonusMult(defIndex);
  for (Tower* t : members) applySynergyEffects(*t, *def, level * ownerPerks(*t).SynergyBonusMult);
  for (Tower* t : members) applyEvolutionPathStatBonuses(*t, defIndex, activeEvolutionPaths);
  for (Tower* t : members) applySynergyPlusEffects(*t, *def, *record);
  if (saveManager != nullptr && !devConsolePerfTest && !seatMode(gameMode) && !saveManager->IsSynergySeen(def->ID)) {
    triggerSynergyDiscovery(*def);
    saveManager->MarkSynergySeen(def->ID);
  }
  if (match.achievements != nullptr) match.achievements->OnSynergyDiscovered();
  const data::RGBA glow = linkGlowColour(members);
  for (Tower* t : members) {
    t->SynergyLinkGlowTimer = 1.0;
    t->SynergyLinkGlowColor = glow;
  }
  checkSynergyPlusDiscovery(defIndex);
  if (def->IsComplex) raiseComplexSynergyFlags(*record);
}

// The first time the profile sees a synergy at its plus level, the card
// announces it under its plus name. The level is the profile's, read at the
// start of the rebuild.
void Scene::checkSynergyPlusDiscovery(std::size_t defIndex) {
  if (saveManager == nullptr || devConsolePerfTest || seatMode(gameMode)) return;
  const data::SynergyDef& def = data::Synergies()[defIndex];
  if (synergyLevels[defIndex] < data::SynergyPlusLevel || saveManager->IsSynergyPlusSeen(def.ID)) return;
  saveManager->MarkSynergyPlusSeen(def.ID);
  if (match.achievements != nullptr) match.achievements->OnSynergyPlusUnlocked();
  if (const data::SynergyDef* plus = synergyPlusAnnouncement(defIndex)) triggerSynergyDiscovery(*plus);
}

void Scene::raiseComplexSynergyFlags(const ActiveSynergy& r) {
  complexSynergyState& c = complexSynergyFlags;
  const std::string_view id = r.Def->ComplexID;
  if (id == "dead_zone") {
    c.DeadZoneActive = true;
    c.DeadZoneTowers = r.Towers;
    geom::Vec2 sum;
    double range = 0;
    for (const Tower* t : r.Towers) {
      sum.X += t->Pos.X;
      sum.Y += t->Pos.Y;
      range += t->Range;
    }
    const auto n = static_cast<double>(r.Towers.size());
    c.DeadZoneCenter = {sum.X / n, sum.Y / n};
    c.DeadZoneRadius = range / n;
  } else if (id == "omega_protocol") {
    c.OmegaActive = true;
    c.OmegaTowers = r.Towers;
    for (Tower* t : r.Towers) {
      t->SynergyDamageMult *= 1.15;
      t->SynergyRangeMult *= 1.1;
      t->SynergyFireRateMult *= 1.1;
    }
  } else if (id == "convergence_beam") {
    c.ConvergenceActive = true;
    c.ConvergenceTowers = r.Towers;
  } else if (id == "extinction_event") {
    c.ExtinctionActive = true;
    c.ExtinctionTowers = r.Towers;
  } else if (id == "perpetual_engine") {
    c.PerpetualActive = true;
    c.PerpetualTowers = r.Towers;
  }
}

// A plus Crescendo hero holds the buff it last pulsed on every tower near it.
void Scene::applyHeldCrescendoBuff() {
  const std::size_t i = synergyIndexOf(data::GetSynergyByID("resonance_cascade_hero"));
  if (i >= data::SynergyCount || !synergyPlusActive[i]) return;
  const double reach = 200 * WorldScale();
  for (const Tower* hero : combat.towers) {
    if (!hero->IsHero || hero->Def->ID != "hero_crescendo") continue;
    for (Tower* t : combat.towers) {
      if (t == hero || std::sqrt(t->Pos.DistanceSq(hero->Pos)) > reach) continue;
      t->SynergyPlusCrescendoHoldBuff = true;
      if (hero->SynergyPlusCrescendoHeldDmg > 1) {
        t->SynergyDamageMult = std::max(t->SynergyDamageMult, hero->SynergyPlusCrescendoHeldDmg);
        t->SynergyFireRateMult = std::max(t->SynergyFireRateMult, hero->SynergyPlusCrescendoHeldRate);
      }
    }
  }
}

// A plus Omega Protocol strengthens every tower by 5% per synergy standing.
void Scene::applyOmegaScaling() {
  const std::size_t i = synergyIndexOf(data::GetSynergyByID("omega_protocol"));
  if (i >= data::SynergyCount || !synergyPlusActive[i]) return;
  const double f = 1 + 0.05 * static_cast<double>(activeSynergies.size());
  for (Tower* t : combat.towers) {
    t->SynergyDamageMult *= f;
    t->SynergyRangeMult *= f;
    t->SynergyFireRateMult *= f;
  }
}

}  // namespace lq::gameplay
