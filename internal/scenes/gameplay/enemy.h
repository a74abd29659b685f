// The record of one live enemy of an encounter: its definition, position and
// route, health, shield and armour, every status effect that towers, heroes,
// synergies and the companion put on it, the private state of each boss
// mechanic, its kill-credit table and its co-op bookkeeping.
//
// Records are pooled and reused between lives. Every checkout stamps a fresh
// Generation, so anything that keeps a reference to an enemy keeps the stamp
// beside it (EnemyRef) and checks both before use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/data/enemies.h"
#include "internal/data/types.h"
#include "internal/geom/geom.h"

namespace lq::gameplay {

class Scene;
struct Tower;
struct towerStatsSource;
struct SwarmDrone;

// A seat of a co-op or versus match: 0 the host, 1 the guest; 2 or more
// means no seat.
using PlayerID = std::uint8_t;

enum class CoopSetupKind : std::uint8_t {};

// A co-op set-up tag that one seat's tower put on an enemy.
struct CoopSetupTag {
  CoopSetupKind Kind{};
  PlayerID SourceSeat = 0;
  std::uint32_t SourceTowerID = 0;
  std::uint64_t AppliedTick = 0;
  std::uint64_t ExpiresTick = 0;
  float Potency = 0;
};

// A list of at most N references kept inside the record itself, so that
// giving an enemy its drones never touches the heap.
template <typename T, std::size_t N>
class InlineRefList {
 public:
  std::size_t size() const { return count; }
  static constexpr std::size_t capacity() { return N; }
  bool empty() const { return count == 0; }
  T* operator[](std::size_t i) const { return slots[i]; }
  T* const* begin() const { return slots.data(); }
  T* const* end() const { return slots.data() + count; }
  // Answers false, changing nothing, when the list is full.
  bool push_back(T* item) {
    if (count == N) return false;
    slots[count++] = item;
    return true;
  }
  void pop_back() { slots[--count] = nullptr; }
  void clear() {
    slots = {};
    count = 0;
  }

 private:
  std::array<T*, N> slots{};
  std::size_t count = 0;
};

// Damage dealt to one enemy per tower statistics record, in the order the
// towers first hurt it. Room for 64 towers lives inside the record: a 65th
// tower is left out, so crediting damage never allocates.
class DamageSourceTable {
 public:
  static constexpr std::size_t kCapacity = 64;
  struct Entry {
    towerStatsSource* Source = nullptr;
    double Damage = 0;
  };

  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  std::span<const Entry> entries() const { return {slots.data(), count}; }
  // The entry of source, or nullptr.
  Entry* Find(const towerStatsSource* source);
  // Adds amount to source's entry, opening one when there is room. Answers
  // false when the table is full and source has no entry yet.
  bool Add(towerStatsSource* source, double amount);
  void clear();

 private:
  std::array<Entry, kCapacity> slots{};
  std::size_t count = 0;
};

// Health damage in one floating number, gathered over a short time.
struct DamageAccumColor {
  std::uint8_t R = 0, G = 0, B = 0, A = 0;
};

struct Enemy {
  // Identity, position and route.
  const data::EnemyDef* Def = nullptr;
  geom::Vec2 Pos;
  geom::Vec2 PrevPos;  // position at the start of the tick, for drawing between ticks
  bool HasPrevPos = false;
  double MotionFacingAngle = 0;
  double PrevMotionFacingAngle = 0;
  bool HasMotionFacing = false;
  std::int64_t PathID = 0;
  std::int64_t PathIndex = 0;  // route point last reached
  double PathProgress = 0;

  // Health, shield, armour and speed.
  double Health = 0;
  double MaxHealth = 0;
  double Shield = 0;
  double MaxShield = 0;
  double ShieldRegenTimer = 0;
  double SlowAmount = 0;
  double SlowTimer = 0;
  Tower* SlowSourceTower = nullptr;
  bool Suppressed = false;
  double SuppressionSlow = 0;
  bool InIceStorm = false;
  double PermafrostMult = 0;
  double MarkedMult = 0;
  double MarkedTimer = 0;
  double PoisonDamage = 0;
  double PoisonTimer = 0;
  Tower* PoisonSourceTower = nullptr;
  bool PoisonSpreads = false;
  double PoisonSpreadTimer = 0;
  double BurnDamage = 0;
  double BurnTimer = 0;
  std::int64_t BurnStacks = 0;
  Tower* BurnSourceTower = nullptr;
  double Armor = 0;
  double MaxArmor = 0;
  double ArmorShredTimer = 0;
  double SpeedMult = 0;
  double RallyCryTimer = 0;
  double WaveMult = 0;  // health factor given at admission; children inherit it
  std::int64_t SourceWaveNum = 0;
  bool SuppressCompetitiveRewards = false;
  bool Dead = false;
  std::uint64_t Generation = 0;
  std::int64_t LastPulseHit = 0;

  // Boss mechanics; zero on ordinary enemies.
  bool BossShieldActive = false;
  double BossShieldTimer = 0;
  double BossShieldAngle = 0;
  double MinionSpawnTimer = 0;
  double BossEntranceImmune = 0;
  double BossPhaseGateTimer = 0;
  std::array<bool, 2> BossPhaseGateTriggered{};
  double BossErosionTimer = 0;
  std::int64_t BossErosionCount = 0;
  double BossBreachTimer = 0;
  bool IsPortal = false;
  double PortalLifetime = 0;
  double PortalMaxLife = 0;
  double PortalSpawnTimer = 0;
  std::int64_t PortalSpawnCount = 0;
  std::int64_t PortalBossPhase = 0;
  double PortalSpawnFlash = 0;
  double BossSlamTimer = 0;
  bool BossSlamCharging = false;
  double BossSlamChargeDur = 0;
  double BossSlamMaxDur = 0;
  double BossSlamImpact = 0;
  bool BossDiveActive = false;
  double BossDiveTimer = 0;
  double BossDiveReturnX = 0;
  double BossDiveReturnY = 0;
  std::array<geom::Vec2, 5> DiveTargets{};
  std::int64_t DiveTargetCount = 0;
  std::int64_t DiveCurrentIdx = 0;
  double DiveSegProgress = 0;
  double DiveSegDuration = 0;
  std::array<bool, 5> DiveDisabledAt{};
  std::int64_t DiveCount = 0;
  bool DivingCore = false;
  double DiveWarningTimer = 0;
  double FlightBankAngle = 0;
  double FlightPitchOffset = 0;
  double BossOrbitRadius = 0;
  bool BossSplit = false;
  bool BossIsClone = false;
  bool BossSplitExpanding = false;
  double BossSplitTargetX = 0;
  double BossSplitTargetY = 0;
  bool MimicryActive = false;
  double MimicryTimer = 0;
  geom::Vec2 MimicryReformPos;
  bool MimicryFound = false;
  double MimicryCooldown = 0;
  double MimicryVulnTimer = 0;
  bool SwarmRecallActive = false;
  double SwarmRecallTimer = 0;
  double SwarmDetonateTimer = 0;
  double SwarmDetonateCooldown = 0;
  std::int64_t SwarmDetonationCount = 0;
  double OmegaStasisTimer = 0;
  double OmegaSpliceTimer = 0;
  double OmegaSurgeTimer = 0;
  std::int64_t OmegaPathPhase = 0;
  bool OmegaStasisActive = false;
  double OmegaStasisRingR = 0;
  std::vector<std::vector<geom::Vec2>> OmegaOriginalPaths;  // routes captured before surgery
  bool IsDecoy = false;
  bool IsRealDecoy = false;
  Enemy* DecoyOwner = nullptr;
  double DecoyScatterT = 0;
  double DecoyScatterX = 0;
  double DecoyScatterY = 0;
  double DecoyOriginX = 0;
  double DecoyOriginY = 0;
  double DecoyDelay = 0;
  bool DecoyArrived = false;

  // Kill credit and co-op bookkeeping.
  DamageSourceTable DamageSources;
  std::array<CoopSetupTag, 4> CoopSetupTags{};
  std::uint8_t CoopSetupTagCount = 0;
  bool CoopConvoyProtected = false;
  bool CoopRoutePassed = false;
  bool CoopRouteCounted = false;
  bool CoopRouteAttributed = false;
  PlayerID CoopRouteSeat = 0;
  std::uint8_t CoopLethalSeat = 0;
  std::uint32_t CoopLethalTowerID = 0;
  bool CoopLethalValid = false;

  // Boss phase, status effects, movement patterns, drones and presentation.
  std::int64_t BossPhase = 0;
  std::int64_t ResonanceStacks = 0;
  double ResonanceAccum = 0;
  double ResonanceDecay = 0;
  Tower* ResonanceSource = nullptr;
  double StunTimer = 0;
  double ShieldDisableTimer = 0;
  double ARIAMarkedMult = 0;
  double ARIAMarkedTimer = 0;
  bool ARIAMarkedIgnoreArmor = false;
  double DaCapoImmune = 0;
  double DaCapoFlash = 0;
  double TemporalResistMult = 0;
  double TemporalResistTimer = 0;
  bool TemporalRewound = false;
  bool Invulnerable = false;
  double PhaseTimer = 0;
  bool Phased = false;
  double BlinkTimer = 0;
  bool BlinkForward = false;
  bool Blinking = false;
  double BlinkRemain = 0;
  double FlightPatternTime = 0;
  double FlightPhase = 0;  // fixed at admission so flyers weave out of step
  double FlightFacingAngle = 0;
  double FlightVelX = 0;
  double FlightVelY = 0;
  double FlightGoalX = 0;
  double FlightGoalY = 0;
  bool FlightHasGoal = false;
  double FlightGoalTimer = 0;
  std::int64_t FlightGoalIndex = 0;
  double FlightDartTimer = 0;
  double FlightLingerTimer = 0;
  double FlightDartSide = 0;
  std::int64_t FlightDartIndex = 0;
  double FlightDartTargetX = 0;
  double FlightDartTargetY = 0;
  bool FlightHasDartGoal = false;
  double PayloadTimer = 0;
  bool DroneMarked = false;
  double DroneMarkTimer = 0;
  double DroneMarkDmgMult = 0;
  bool DroneSpotted = false;
  double DroneSpottedMult = 0;
  bool VirusAttached = false;
  double VirusAoEDamage = 0;
  double VirusAoETimer = 0;
  Tower* VirusSourceTower = nullptr;
  InlineRefList<SwarmDrone, 9> SwarmDrones;   // the drone ring
  InlineRefList<SwarmDrone, 3> EscortDrones;  // mortal escorts
  Scene* swarmDroneAdmissionOwner = nullptr;  // whose drone budget the drones count against
  double CoreOrbitAngle = 0;
  double EscortOrbitAngle = 0;
  Enemy* EscortTarget = nullptr;
  std::uint64_t EscortTargetGen = 0;
  double EscortSearchTime = 0;
  double StatusTextCooldown = 0;
  double DmgAccum = 0;
  double DmgAccumTimer = 0;
  DamageAccumColor DmgAccumColor;
  bool DmgAccumCrit = false;
  bool DmgAccumArmor = false;
  double DmgAccumMax = 0;
  double AuraSpeedBuff = 0;
  bool HasWardenShield = false;
  bool NearWarden = false;
  bool NearMender = false;
  double VulnerabilityMult = 0;
  double VulnerabilityTimer = 0;
  bool ShieldDisrupted = false;
  double ShieldDisruptTimer = 0;
  bool GravitySlowed = false;
  double AccretionMult = 0;
  double AccretionTimer = 0;
  double TeslaStunTimer = 0;
  bool SentinelPinned = false;
  Tower* SentinelPinnedBy = nullptr;
  double MPSentinelPinTimer = 0;
  std::uint64_t sentinelPinEpoch = 0;
  double SentinelPinAccum = 0;
  double SentinelPinImmunity = 0;
  double DeadZoneTime = 0;
  std::int64_t ConvergenceBeams = 0;
  double RootedDmgAmp = 0;
  bool SpotlightExplosion = false;
  double SpotlightDmgPct = 0;
  double RallentandoSlowBase = 0;
  double RallentandoTimer = 0;
  double RallentandoDmgAmp = 0;
  double SyncopationAmp = 0;
  double SyncopationTimer = 0;
  bool CrescendoMark = false;
  double CacophonySpeedBuff = 0;
  bool OvertureKillCredit = false;
  bool PulsePainted = false;
  double PulsePaintTimer = 0;
  bool Destabilized = false;
  double DestabilizedTimer = 0;
  double GravityRootTimer = 0;
  double ShieldRegenBlockTimer = 0;
  double ShatteredVulnTimer = 0;
  double OverwatchVuln = 0;
  double OverwatchVulnTimer = 0;
  bool PerfectHarmonyMark = false;
  double PerfectHarmonyTimer = 0;
  std::int64_t SuppressionRapidStacks = 0;
  double SuppressionRapidTimer = 0;
  double SentinelFreezeCDTimer = 0;
  double DamageTakenThisFrame = 0;  // read and reset each frame by the synergy timers
  bool FrozenPrismRefracted = false;
  double SplashHitTimer = 0;
  std::int64_t ChaosEffectType = 0;  // -1 for none once admitted
  double ChaosEffectTimer = 0;
  bool FirstStrikeHit = false;

  // Network mirror, co-op guest only.
  double MPPrevX = 0;
  double MPPrevY = 0;
  double MPTargetX = 0;
  double MPTargetY = 0;
  double MPLerpT = 0;
  std::uint16_t MPWireIndex = 0;

  // Damage pipeline: one hit. Answers the damage taken from shield and health
  // together, and whether armour lowered the hit.
  std::pair<double, bool> TakeDamage(double damage, double slowAmount, double slowDuration,
                                     double poisonDPS, double poisonDuration, double pierce);
  // A continuous source (beam, aura, freeze ray) for one step of dt seconds.
  std::pair<double, bool> TakeDamageContinuous(double dps, double dt, double pierce);
  void ApplyBurn(Tower* source, double dps, double duration);
  bool IsPoisoned() const { return PoisonTimer > 0; }
  bool IsBurning() const { return BurnTimer > 0 && BurnStacks > 0; }
  // Units per second along the route, with slows, stuns and buffs.
  double GetSpeed() const;

  // Kill credit: records damage the tower dealt to this enemy.
  void TrackDamageSource(Tower* tower, double amount);
  // Settles the kill: experience for every tower that hurt or slowed the
  // enemy, the kill for the one that hurt it most. Answers that tower.
  Tower* AwardKillXP();

  std::pair<double, bool> applyDamageModifiers(double damage, double pierce) const;
  void applyShieldAndHealth(double damage);
};

// The next generation stamp of the process-wide counter; never 0 or 1.
std::uint64_t NextEnemyGeneration();

// A stored reference to an enemy: valid while the record still lives the
// life it had when the reference was taken, and is not dead.
struct EnemyRef {
  Enemy* Ptr = nullptr;
  std::uint64_t Gen = 0;

  static EnemyRef Of(Enemy* e) { return e ? EnemyRef{e, e->Generation} : EnemyRef{}; }
  // The enemy, or nullptr once it died or its record was reused.
  Enemy* Get() const { return Ptr && Ptr->Generation == Gen && !Ptr->Dead ? Ptr : nullptr; }
  void Reset() { *this = {}; }
};

// The encounter-wide damage factor, written once per frame before the tick:
// the roguelike Crescendo and Cacophony buffs; 1 in every other mode.
double RogueDamageFactor();
void SetRogueDamageFactor(double factor);

}  // namespace lq::gameplay
