// Which enemy a tower shoots: eligibility, scores, selection within range,
// the sticky-target rule, and the corrupted ways of choosing. Everything
// here only reads the encounter (a FIXATION tower writes its own fixation),
// so workers run it for their own towers at once.
#include "internal/scenes/gameplay/tower_logic.h"

#include <cmath>

#include "base/detmath.h"
#include "internal/scenes/gameplay/combat.h"

namespace lq::gameplay {
namespace {

constexpr double kARIAMarkBonus = 1000000000;

bool preferredByFilter(std::int8_t filter, bool flying) {
  if (filter == kTargetFilterPreferGround) return !flying;
  if (filter == kTargetFilterPreferFlying) return flying;
  return true;
}

// The pick of a glitched tower among count eligible enemies: a hash of the
// tick and the tower, so that it looks random without drawing anything.
std::uint64_t glitchHash(const Tower* t, std::uint32_t tick) {
  const auto px = static_cast<std::uint64_t>(static_cast<std::int64_t>(t->Pos.X));
  const auto py = static_cast<std::uint64_t>(static_cast<std::int64_t>(t->Pos.Y));
  std::uint64_t h = static_cast<std::uint64_t>(t->ID) ^
                    (static_cast<std::uint64_t>(tick) * 0x9E3779B97F4A7C15ULL) ^
                    ((px * 0x466F45DULL) ^ (py * 0x127409FULL));
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  return h;
}

}  // namespace

double scoreEnemyByTargetMode(data::TargetMode mode, const Enemy* e, double distSq) {
  switch (mode) {
    case data::TargetMode::First:
      return static_cast<double>(e->PathIndex) * 10000 + e->PathProgress;
    case data::TargetMode::Last:
      return -static_cast<double>(e->PathIndex) * 10000 - e->PathProgress;
    case data::TargetMode::Strongest:
      return e->Health + e->Shield;
    case data::TargetMode::Nearest:
      return -distSq;
    case data::TargetMode::Weakest:
      return -(e->Health + e->Shield);
    case data::TargetMode::Fastest:
      return e->GetSpeed();
    case data::TargetMode::Farthest:
      return distSq;
    case data::TargetMode::Armored:
      return e->Armor;
    case data::TargetMode::Shielded:
      return e->Shield;
    default:
      return 0;
  }
}

bool corruptionActive(const Tower* t, std::int64_t effect) {
  return t->CorruptionEffect == effect && t->CorruptionTimer > 0;
}

double corruptionEffectiveRange(const Tower* t) {
  if (corruptionActive(t, kCorruptionLeakingRange)) {
    return t->Range * (0.6 + 0.4 * std::fabs(base::detmath::Sin(t->CorruptLeakingPhase)));
  }
  return t->Range;
}

double corruptionStutterMod(const Tower* t) {
  if (corruptionActive(t, kCorruptionStutter)) {
    return 0.3 + 1.7 * std::fabs(base::detmath::Sin(3 * t->CorruptStutterPhase));
  }
  return 1.0;
}

bool isSpecialTowerType(const Tower* t) {
  const std::string_view id = t->Def->ID;
  return id == "nexus" || id == "tempo" || id == "prism" || id == "tesla" || id == "beam" ||
         id == "disruptor" || id == "drone" || id == "sentinel";
}

bool towerDealsDirectDamage(const Tower* t) {
  if (t == nullptr || t->Def == nullptr || t->ActiveMode == TowerMode{3}) return false;
  const std::string_view id = t->Def->ID;
  return id != "nexus" && id != "tempo" && id != "prism";
}

Enemy* Combat::enemyAt(std::int64_t id) const {
  const std::vector<Enemy*>& list = enemies();
  if (id < 0 || id >= static_cast<std::int64_t>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(id)];
}

bool Combat::towerCanTargetEnemy(const Tower* t, const Enemy* e, bool allowPhased) const {
  if (t == nullptr || t->Def == nullptr || e == nullptr || e->Def == nullptr) return false;
  if (e->Dead || e->Blinking) return false;
  if (e->Phased && !allowPhased) return false;
  if (t->Def->OnlyTargetUnpoisoned && !t->CanTargetPoisoned && e->PoisonTimer > 0) return false;
  if (!e->Def->IsFlying) return !(t->Def->OnlyTargetFlying && !t->SynergyCanTargetGround);
  return world.gameMode == kModeRoguelike || t->Def->CanTargetFlying || t->SynergyCanTargetFlying;
}

bool Combat::towerNeedsRetarget(const Tower* t) const {
  const Enemy* e = t->Target;
  if (e == nullptr || e->Dead || t->TargetGeneration != e->Generation) return true;
  if (!towerCanTargetEnemy(t, e, corruptionActive(t, kCorruptionPhaseSight))) return true;
  const double r = corruptionEffectiveRange(t);
  return e->Pos.DistanceSq(t->Pos) > r * r;
}

Enemy* Combat::findTargetWithBufferRange(Tower* t, std::vector<std::int64_t>& buf,
                                         bool allowPhased, double range) const {
  if (t == nullptr || t->Def == nullptr || range <= 0) return nullptr;
  const data::TargetMode mode = t->EffectiveTargetMode();
  buf.clear();
  world.enemyGrid->QueryRadius(t->Pos.X, t->Pos.Y, range, buf);
  const double rangeSq = range * range;
  Enemy* best = nullptr;
  bool bestPreferred = false;
  double bestScore = 0;
  for (std::int64_t id : buf) {
    Enemy* e = enemyAt(id);
    if (!towerCanTargetEnemy(t, e, allowPhased)) continue;
    const double d2 = e->Pos.DistanceSq(t->Pos);
    if (d2 > rangeSq) continue;
    const bool flying = e->Def->IsFlying;
    if (t->TargetFilter == kTargetFilterFlyingOnly && !flying) continue;
    const bool preferred = preferredByFilter(t->TargetFilter, flying);
    double score = t->ExecuteThreshold > 0 ? -(e->Health / e->MaxHealth)
                                           : scoreEnemyByTargetMode(mode, e, d2);
    if (e->ARIAMarkedTimer > 0 && e->ARIAMarkedMult > 0) score += kARIAMarkBonus;
    if (best == nullptr || (preferred && !bestPreferred) ||
        (preferred == bestPreferred && score > bestScore)) {
      best = e;
      bestPreferred = preferred;
      bestScore = score;
    }
  }
  return best;
}

namespace {

// Phase-sight and inverted choice: the best (or, negated, the worst) by
// the tower's mode alone.
Enemy* pickByModeOnly(const Combat& c, Tower* t, std::vector<std::int64_t>& buf,
                      bool allowPhased, bool inverted, const CombatWorld& world) {
  const double r = corruptionEffectiveRange(t);
  buf.clear();
  world.enemyGrid->QueryRadius(t->Pos.X, t->Pos.Y, r, buf);
  const data::TargetMode mode = t->EffectiveTargetMode();
  Enemy* best = nullptr;
  double bestScore = 0;
  for (std::int64_t id : buf) {
    if (id < 0 || id >= static_cast<std::int64_t>(world.enemies->size())) continue;
    Enemy* e = (*world.enemies)[static_cast<std::size_t>(id)];
    if (!c.towerCanTargetEnemy(t, e, allowPhased)) continue;
    const double d2 = e->Pos.DistanceSq(t->Pos);
    if (d2 > r * r) continue;
    double score = scoreEnemyByTargetMode(mode, e, d2);
    if (inverted) score = -score;
    if (best == nullptr || score > bestScore) {
      best = e;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

Enemy* Combat::findCorruptionAwareTarget(Tower* t, std::vector<std::int64_t>& buf) const {
  if (t->CorruptionEffect != 0 && t->CorruptionTimer > 0) {
    switch (t->CorruptionEffect) {
      case kCorruptionTargetingGlitch: {
        const double r = corruptionEffectiveRange(t);
        buf.clear();
        world.enemyGrid->QueryRadius(t->Pos.X, t->Pos.Y, r, buf);
        auto eligible = [&](std::int64_t id) {
          Enemy* e = enemyAt(id);
          return towerCanTargetEnemy(t, e, false) && e->Pos.DistanceSq(t->Pos) <= r * r ? e
                                                                                        : nullptr;
        };
        std::uint64_t count = 0;
        for (std::int64_t id : buf) count += eligible(id) != nullptr;
        if (count == 0) return nullptr;
        std::uint64_t pick = count == 1 ? 0 : glitchHash(t, world.replayTick) % count;
        for (std::int64_t id : buf) {
          if (Enemy* e = eligible(id); e != nullptr && pick-- == 0) return e;
        }
        return nullptr;
      }
      case kCorruptionFixation: {
        const double r = corruptionEffectiveRange(t);
        Enemy* held = t->CorruptFixationTarget;
        if (held != nullptr && !held->Dead && held->Generation == t->CorruptFixationGen &&
            towerCanTargetEnemy(t, held, false) && held->Pos.DistanceSq(t->Pos) <= r * r) {
          return held;
        }
        t->CorruptFixationTarget = nullptr;
        t->CorruptFixationGen = 0;
        Enemy* e = findTargetWithBufferRange(t, buf, false, r);
        if (e != nullptr) {
          t->CorruptFixationTarget = e;
          t->CorruptFixationGen = e->Generation;
        }
        return e;
      }
      case kCorruptionPhaseSight:
        return pickByModeOnly(*this, t, buf, true, false, world);
      case kCorruptionInversion:
        return pickByModeOnly(*this, t, buf, false, true, world);
      default:
        break;
    }
  }
  return findTargetWithBufferRange(t, buf, false, corruptionEffectiveRange(t));
}

}  // namespace lq::gameplay
