// Kill credit: towers earn experience and statistics from the damage they
// deal, and a kill belongs to the tower that dealt the enemy the most. The
// table is keyed by the towers' statistics records, which outlive a sold
// tower, so its damage still counts in the end figures.
#include <cstdint>

#include "internal/scenes/gameplay/enemy.h"
#include "internal/scenes/gameplay/tower.h"

namespace lq::gameplay {

namespace {
// One experience point per 200 damage, carried over between hits.
constexpr double kDamagePerXP = 200;

void awardLive(towerStatsSource* record, std::int64_t xp) {
  if (record != nullptr && record->live != nullptr) record->live->AwardTowerXP(xp);
}
}  // namespace

void Enemy::TrackDamageSource(Tower* t, double amount) {
  if (t == nullptr || amount <= 0 || SuppressCompetitiveRewards) return;
  towerStatsSource* r = refreshedStats(t);
  // The first tower to register damage on a dead enemy holds the co-op seat.
  if (Health <= 0 && !CoopLethalValid && t->OwnerID < 2) {
    CoopLethalSeat = t->OwnerID;
    CoopLethalTowerID = t->ID;
    CoopLethalValid = true;
  }
  t->TotalDamage += amount;
  r->TotalDamage += amount;
  if (t->IsHero) t->HeroXPEarned += static_cast<std::int64_t>(amount / 100);
  t->XPDamageAccum += amount;
  const auto xp = static_cast<std::int64_t>(t->XPDamageAccum / kDamagePerXP);
  if (xp > 0) {
    t->AwardTowerXP(xp);
    t->XPDamageAccum -= kDamagePerXP * static_cast<double>(xp);
  }
  DamageSources.Add(r, amount);  // a 65th tower is left out
}

Tower* Enemy::AwardKillXP() {
  towerStatsSource* slowRecord = SlowSourceTower ? refreshedStats(SlowSourceTower) : nullptr;
  if (DamageSources.empty()) {
    awardLive(slowRecord, 1);
    return nullptr;
  }
  // Every recorded tower gets one point; ties keep the first tower met.
  towerStatsSource* leader = nullptr;
  double leaderDamage = 0;
  for (const auto& entry : DamageSources.entries()) {
    if (entry.Damage > leaderDamage) {
      awardLive(leader, 1);
      leader = entry.Source;
      leaderDamage = entry.Damage;
    } else {
      awardLive(entry.Source, 1);
    }
  }
  if (leader != nullptr) {
    awardLive(leader, 1);
    ++leader->TotalKills;
    if (Tower* killer = leader->live) {
      ++killer->TotalKills;
      if (killer->IsHero) {
        ++killer->HeroKills;
        killer->HeroXPEarned += 2;
      }
    }
  }
  // A tower that slowed the enemy without hurting it gets an assist.
  if (slowRecord != nullptr && DamageSources.Find(slowRecord) == nullptr) awardLive(slowRecord, 1);
  return leader != nullptr ? leader->live : nullptr;
}

}  // namespace lq::gameplay
