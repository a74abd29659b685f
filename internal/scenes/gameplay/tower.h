// One placed tower of an encounter: identity, firing state, the multiplier
// families other systems write into it, the per-type state of the special
// towers, corruption, XP and statistics; and the one formula that turns the
// definition and every multiplier into damage, range and fire rate.
//
// Records live in the encounter's tower arena and are reused, so creation
// sets every field that matters. Everything here runs on the game thread;
// during a worker phase the workers write only Target and TargetGeneration of
// the towers in their own range.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "absl/container/flat_hash_map.h"
#include "absl/container/inlined_vector.h"
#include "internal/data/modifiers.h"
#include "internal/data/skills.h"
#include "internal/data/towers.h"
#include "internal/data/types.h"
#include "internal/geom/geom.h"
#include "internal/scenes/gameplay/tower_modes.h"

namespace lq::gameplay {

struct Enemy;
struct Drone;
struct OrbitalProjectile;
struct Tower;

// A seat of a co-op or versus match; 0 outside them.
using PlayerID = std::uint8_t;

// Where towers and shots unlock achievements (a tower at its top XP
// level, a blast that kills eight, a shot through five); may be absent.
class CombatAchievements {
 public:
  virtual ~CombatAchievements() = default;
  virtual void Unlock(std::string_view id) = 0;
};

// The statistics of a tower that outlive it: enemies credit damage to it,
// and a sold tower's numbers are read from it after the record is gone.
struct towerStatsSource {
  std::uint32_t InstanceID = 0;
  PlayerID OwnerID = 0;
  const data::TowerDef* Def = nullptr;
  std::int64_t Level = 0;
  TowerMode ActiveMode{};
  double TotalDamage = 0;
  std::int64_t TotalKills = 0;
  Tower* live = nullptr;
};

// Corruption effects a tower can carry; 0 is none.
inline constexpr std::int64_t kCorruptionAmnesia = 6;
inline constexpr std::int64_t kCorruptionOverclock = 8;
inline constexpr std::int64_t kCorruptionCorruptedRounds = 9;

// Where the target filter leans.
inline constexpr std::int8_t kTargetFilterNone = 0;
inline constexpr std::int8_t kTargetFilterPreferGround = 1;
inline constexpr std::int8_t kTargetFilterPreferFlying = 2;
inline constexpr std::int8_t kTargetFilterFlyingOnly = 3;

inline constexpr std::int64_t kMaxTowerLevel = 3;
inline constexpr std::int64_t kMaxXPLevel = 5;
// Modes a tower lists without allocating.
inline constexpr std::size_t kInlineModes = 8;

struct Tower {
  // Identity, position and firing state.
  std::uint32_t ID = 0;
  PlayerID OwnerID = 0;
  const data::TowerDef* Def = nullptr;
  geom::Vec2 Pos;
  double Rotation = 0;
  double PrevRotation = 0;  // facing at the last interpolation snapshot
  double CoolDown = 0;
  Enemy* Target = nullptr;
  std::uint64_t TargetGeneration = 0;  // the target counts only while its Generation matches
  std::int64_t Level = 0;

  // Computed stats, written only by recalculateStats.
  double Damage = 0;
  double Range = 0;
  double RangeSq = 0;
  double FireRate = 0;

  // Multiplier families.
  double DamageMult = 1;
  double RangeMult = 1;
  double CostMult = 1;
  double StarDamageMult = 1;
  double StarRangeMult = 1;
  double StarFireRateMult = 1;
  double ARIABoostDamage = 1;
  double ARIABoostRate = 1;
  double SkillDamageMult = 1;
  double SkillRangeMult = 1;
  double SkillFireRateMult = 1;
  double SkillSplashMult = 1;
  double SkillSlowMult = 1;
  double SkillSlowDurMult = 1;
  double SkillPoisonMult = 1;
  double SkillPoisonDurMult = 1;
  double SkillProjSpeedMult = 1;

  // Combat properties granted by skills.
  std::int64_t Pierce = 0;
  std::int64_t ChainCount = 0;
  std::int64_t SkillPierce = 0;
  std::int64_t SkillChainCount = 0;
  double CritChance = 0;
  double CritMultiplier = 0;
  std::int64_t BurstCount = 0;
  double BurstDamageMult = 1;
  bool CanTargetPoisoned = false;
  double ExecuteThreshold = 0;
  bool AlphaStrikeNext = false;
  double ArmorPiercing = 0;
  double ArmorShred = 0;
  double ShatterBonus = 0;
  double ShrapnelBonus = 0;

  // Alternate firing mode.
  TowerMode ActiveMode{};
  double ModeDamageMult = 1;
  double ModeRangeMult = 1;
  double ModeFireRateMult = 1;
  double ModeSlowAmountMult = 1;
  double ModeSplashMult = 1;
  double MinigunSpinup = 0;
  double WindUp = 0;

  // Ultimate and feedback timers.
  bool UltUnlocked = false;
  double UltCharge = 0;
  bool UltReady = false;
  bool UltActive = false;
  double UltDuration = 0;
  double BeatFlashTimer = 0;
  double UpgradeScaleTimer = 0;

  // Disabling effects.
  bool Disabled = false;
  bool CorruptorDisabled = false;
  bool MimicryFrozen = false;
  double DrainMult = 1;
  double BomberDisableTimer = 0;

  // Corruption.
  std::int64_t CorruptionEffect = 0;
  std::int64_t CorruptionDepth = 0;
  double CorruptionTimer = 0;
  Enemy* CorruptFixationTarget = nullptr;
  std::uint64_t CorruptFixationGen = 0;
  double CorruptStutterPhase = 0;
  std::int64_t CorruptOverclockPhase = 0;
  double CorruptOverclockTimer = 0;
  std::int64_t CorruptAmnesiaLevel = 0;
  double CorruptLeakingPhase = 0;
  data::TowerID CorruptElementType;
  double CorruptElementTimer = 0;
  geom::Vec2 CorruptDisplacedFrom;
  std::uint32_t CorruptWildcardPartnerID = 0;
  std::string CorruptWildcardSynergyID;

  // Targeting and mode switching.
  data::TargetMode TargetingOverride = data::TargetMode::Default;
  std::int8_t TargetFilter = kTargetFilterNone;
  bool ManualTargetUnlock = false;
  bool Locked = false;
  bool Reconfiguring = false;
  double ReconfigureTimer = 0;
  TowerMode ReconfigureToMode{};
  // The modes the player can switch between; eight fit without allocating.
  absl::InlinedVector<TowerMode, kInlineModes> AvailableModes;

  // Synergies and co-op links.
  double SynergyLinkGlowTimer = 0;
  data::RGBA SynergyLinkGlowColor;
  double SynergyDamageMult = 1;
  double SynergyRangeMult = 1;
  double SynergyFireRateMult = 1;
  double SynergySlowDurMult = 1;
  double SynergySplashMult = 1;
  double SynergyCritBonus = 0;
  double SynergyArmorShred = 0;
  bool SynergyMiniPoison = false;
  bool SynergyCanTargetGround = false;
  bool SynergyCanTargetFlying = false;
  bool SynergyDisruptChain = false;
  bool CoopMissionReserve = false;
  double CoopLinkDamageMult = 1;  // a value <= 0 counts as 1
  double CoopLinkRangeMult = 1;
  double CoopLinkFireRateMult = 1;
  double CoopHeroOutputMult = 1;
  double CoopHeroUptimeMult = 1;
  bool SynergyChainSplash = false;
  bool SynergySplashChainBounce = false;
  bool SynergyLeaveFrostField = false;
  double SynergyPushback = 0;
  bool SynergyDisruptSplashCrit = false;
  std::int64_t SynergyBeamExtraChain = 0;
  bool SynergyChainPoison = false;
  bool SynergyGravitySupercharge = false;
  std::int64_t SynergyPrismMiniExplosions = 0;
  double SynergyPrismSplashRadius = 0;
  double SynergyPrismSlowBoost = 0;
  double SynergyPrismFieldSlow = 0;
  double SynergyPrismPoisonTickMult = 0;
  bool SynergyBarrageMiniMissile = false;

  // Barrage.
  std::int64_t BarrageShotCount = 0;
  std::int64_t BarrageQueued = 0;
  double BarrageBobPhase = 0;
  double BarrageIdleTimer = 0;
  // Ice storm: the tower pulses this tick.
  bool IceStormReady = false;
  // Beam.
  double BeamRampTime = 0;
  // Disrupt chain.
  double DisruptChainPulseTimer = 0;
  double DisruptChainVizTimer = 0;
  geom::Vec2 DisruptChainFrom;
  geom::Vec2 DisruptChainTo;
  // Continuous-damage readout.
  double DamageAccum = 0;
  double DamageTimer = 0;
  bool DamageArmorReduced = false;

  // Tower XP.
  double XPDamageAccum = 0;
  std::int64_t XP = 0;
  std::int64_t XPLevel = 1;
  double XPDamageMult = 1;
  double XPRangeMult = 1;
  double XPFireRateMult = 1;
  double XPLevelUpTimer = 0;
  double XPEndlessBonusMult = 1;
  double XPEndlessRangeMult = 1;
  double XPWaveDamageMult = 1;
  std::int64_t XPPseudoLevel = 0;
  bool IsEndlessMode = false;
  std::int64_t EndlessWaveNum = 0;
  double MasteryXPMult = 1;

  // Roguelike Omega protocol; each applies only above 1.
  double OmegaDamageMult = 1;
  double OmegaRangeMult = 1;
  double OmegaFireRateMult = 1;

  // Overwatch and XP perks.
  double IdleTime = 0;
  bool OverwatchNextShot = false;
  double OverwatchDmgMult = 0;
  std::int64_t XPPerkShotCounter = 0;
  Enemy* XPPerkBeamLockTarget = nullptr;
  double XPPerkBeamLockTime = 0;

  // Beam chain.
  std::array<Enemy*, 5> ChainTargets{};
  std::int64_t ChainTargetCount = 0;
  // Tesla.
  std::array<Enemy*, 8> TeslaChainTargets{};
  std::array<geom::Vec2, 8> TeslaChainPositions{};
  std::int64_t TeslaChainCount = 0;
  double TeslaChainTimer = 0;
  double TeslaChainRadius = 0;
  double TeslaChainFalloff = 0.7;
  // Gravity shots.
  double GravityPushbackDist = 0;
  double GravitySlowDecay = 0.2;
  double GravityBaseSlowAmt = 0.8;
  double GravityBaseSlowDur = 2.5;
  // Nexus: the buffs a Nexus grants this tower, and what this one grants.
  double NexusDamageBuff = 1;
  double NexusFireRateBuff = 1;
  double NexusRangeBuff = 1;
  std::span<Tower*> NexusBuffedTowers;  // a window of the encounter's Nexus arena
  double NexusAuraDmgBuff = 0.1;
  double NexusAuraRateBuff = 0.05;
  double NexusAuraRngBuff = 0.05;
  double NexusCritBuff = 0;
  double SynergyAuraBuffMult = 1;
  // Disruptor.
  double DisruptVulnAmount = 0.1;
  double DisruptVulnDuration = 4.0;
  double DisruptShieldStrip = 25.0;
  double DisruptArmorReduce = 3.0;
  double DisruptShieldMult = 2.0;
  // Tempo.
  std::int64_t BeatsSinceLastPulse = 0;
  std::int64_t PulseBeats = 4;
  double PulseCooldownReduc = 0.2;
  double PulseUltCharge = 0.05;
  double FallbackTimer = 0;
  double FallbackInterval = 1.5;
  double LastBeatTime = 0;
  std::vector<Tower*> PulsedTowers;
  double PulseVisualTimer = 0;
  double BeatPulse = 0;
  std::int64_t CrescendoStacks = 0;
  bool SyncopationPending = false;
  double PulseLingerTimer = 0;
  bool FullBroadcast = false;
  bool AllegroMode = false;
  double TempoDamageBuff = 0;
  // Prism.
  double PrismDamageBoost = 0.15;
  std::int64_t PrismPierceBonus = 1;
  std::int64_t PrismChainBonus = 0;
  double PrismSpeedBoost = 0;
  double PrismShieldMult = 0;
  std::int64_t PrismSplitCount = 0;
  double PrismSplitDmgMult = 0.55;
  double PrismFieldTimer = 0;
  std::int64_t PrismShotCount = 0;
  std::int64_t PrismChromaticPhase = 0;
  double PrismChromaticTimer = 0;
  bool PrismOverchargeMode = false;
  // Tempo-pulse windows on a pulsed tower.
  double PulseCritWindow = 0;
  double PulseChainWindow = 0;
  bool SynergyPulseBonusShot = false;
  bool SynergyPulsePropagateNexus = false;
  double SynergyPulseCritBonus = 0;
  std::int64_t SynergyPulseChainBonus = 0;
  // Drones; sixteen fit without allocating.
  absl::InlinedVector<Drone*, 16> Drones;
  std::int64_t DroneCountBonus = 0;
  double DroneMarkDmgMult = 0;
  double DroneMarkDuration = 0;
  bool DroneSiphonMode = false;
  bool DroneVirusMode = false;
  bool DroneOverclockMode = false;
  double DroneOrbitPhase = 0;
  // Sentinel.
  bool SentinelAiming = false;
  double SentinelFacing = 0;
  double SentinelArcWidth = 0.52;
  double SentinelPinDuration = 2.0;
  double SentinelPinCooldown = 1.5;
  Enemy* SentinelPinTarget = nullptr;
  std::uint64_t SentinelPinTargetGen = 0;
  double SentinelPinTimer = 0;
  double SentinelCooldownTimer = 0;
  double SentinelDamageRamp = 0;
  bool SentinelShatterBurst = false;
  double SentinelKnockback = 0;
  double SentinelPinElapsed = 0;
  bool SentinelContainSlow = false;
  bool SentinelOvercharge = false;
  double SentinelBeamSweep = 0;

  // Evolved-synergy effects.
  std::int64_t SynergyPlusBarrageInterval = 0;
  double SynergyPlusBeamRampBoost = 0;
  double SynergyPlusGravityBoost = 0;
  double SynergyPlusFlyingDmgBoost = 0;
  bool SynergyPlusKillzone = false;
  std::int64_t SynergyPlusKillzoneStacks = 0;
  std::uint64_t SynergyPlusKillzoneTargetGen = 0;
  bool SynergyPlusOverwatch = false;
  bool SynergyPlusPaintTargets = false;
  bool SynergyPlusResonance = false;
  bool SynergyPlusDownbeatFreeShot = false;
  double SynergyPlusNexusDoubleBuff = 0;
  bool SynergyPlusHunterKillerCrit = false;
  double SynergyPlusConductorBeatWindow = 0;
  bool SynergyPlusCrescendoHoldBuff = false;
  double SynergyPlusCrescendoHeldDmg = 0;
  double SynergyPlusCrescendoHeldRate = 0;
  bool SynergyPlusCritChain = false;
  double SynergyPlusCritChainTimer = 0;
  double SynergyPlusExtinctionBuff = 0;
  bool SynergyChainPoisonPlus = false;
  bool SynergyPlusPrismIlluminate = false;
  double SynergyPlusOrbitalStrikeTimer = 0;
  bool SynergyDroneDmgBuff = false;
  double SynergyDroneAuraRngBonus = 0;
  double SynergyDroneSpotted = 0;
  bool SynergyDroneRetarget = false;
  double SynergyDroneChainChance = 0;
  double SynergyDroneChainDmg = 0;
  double SynergySentinelPinVuln = 0;
  double SynergySentinelPinExt = 0;  // added to SentinelPinDuration by recalculateStats
  double SynergySentinelArcAdd = 0;  // added to SentinelArcWidth by recalculateStats

  // Roguelike mutations.
  bool MutSplitShot = false;
  double MutExecutionerBonus = 0;
  bool MutFrostSlow = false;
  bool MutVampire = false;
  std::int64_t MutVampireKillCount = 0;
  bool MutBounty = false;

  // Hero towers.
  bool IsHero = false;
  std::int64_t HeroLevel = 0;
  std::int64_t HeroXPEarned = 0;
  std::int64_t HeroKills = 0;
  double HeroMomentum = 0;
  double HeroOrbitAngle = 0;
  std::vector<OrbitalProjectile*> HeroOrbitProjectiles;
  std::int64_t HeroOrbitMaxSlots = 0;
  std::int64_t HeroLaunchCount = 0;
  absl::flat_hash_map<const Enemy*, std::int64_t> HeroFrostStacks;
  std::int64_t HeroSuppressedCount = 0;
  double HeroStaccatoFireVFX = 0;
  double HeroPulseTimer = 0;
  std::int64_t HeroPulseCount = 0;
  double HeroPulseDmg = 0;
  double HeroPulseVFX = 0;
  double HeroPulseWaveDmg = 0;
  double HeroPulseWaveSlow = 0;
  bool HeroPulseWaveForte = false;
  double HeroPulseWaveHit = 0;
  double HeroChaosTimer = 0;
  double HeroChaosVFX = 0;
  std::int64_t HeroChaosEffectType = 0;

  // Statistics, storage and visuals.
  double TotalDamage = 0;
  std::int64_t TotalKills = 0;
  towerStatsSource* statsSource = nullptr;  // points at statsSourceStorage once placed
  towerStatsSource statsSourceStorage;
  double LastFireAngle = 0;
  double ChargeProgress = 0;
  double RailFireVFX = 0;
  double RailImpactVFX = 0;
  geom::Vec2 RailTraceFrom;
  geom::Vec2 RailTraceTo;
  CombatAchievements* XPLevelAchievements = nullptr;

  // The Sentinel's arc and pin as the skills left them, before the synergy
  // additions, so that recomputing never adds those twice.
  double sentinelArcBase = 0.52;
  double sentinelPinBase = 2.0;
  // Set by the tower step's first phase: this standard tower targets and
  // fires this tick.
  bool standardActsThisTick = false;

  // Sets every multiplier of the record to 1.
  void initMultipliers();
  // The skill, burst and mode factors back to 1, before a refold.
  void resetSkillAndModeMultipliers();
  // Resets the skill-derived fields, folds the listed nodes in order (a mode
  // node only when it is the node of mode), and recomputes the stats.
  void ApplySkills(std::span<const data::SkillID> skills, TowerMode mode);
  // Damage, Range, RangeSq and FireRate from the definition and every
  // multiplier. Idempotent.
  void recalculateStats();

  std::int64_t GetCost() const;
  std::int64_t UpgradeCost() const;  // 0 at the top level
  bool CanUpgrade() const;
  void Upgrade();

  void AwardTowerXP(std::int64_t xp);
  std::int64_t GetXPThreshold() const;

  void ActivateUltimate();

  bool IsCorrupted() const { return CorruptionEffect != 0; }
  void ClearCorruption();

  data::TargetMode EffectiveTargetMode() const;
  bool CanSelectGroundFlyingModes() const;
};

// Copies the numbers of the tower a statistics record still describes into
// the record; a record whose tower is gone keeps its last numbers.
void syncStatsSource(towerStatsSource& s);

// The tower's statistics record, made on first use and brought up to date.
towerStatsSource* refreshedStats(Tower* t);

// x raised to a whole power by repeated squaring: the products a general
// pow makes for whole exponents, with no transcendental call, so upgrade and
// hero factors are the same bits on every machine.
double intPow(double x, std::int64_t n);

// The total XP at which a tower reaches an XP level (2 to 5; higher counts
// as 5, lower as 2).
std::int64_t xpForLevel(std::int64_t level, bool endless);

// Fills a blank record with its defaults, the definition, the position and
// the encounter modifier's factors, then computes its stats. Identity, owner,
// level and loadout are the caller's.
Tower* initializeTowerWithMods(Tower* t, const data::TowerDef* def, geom::Vec2 pos,
                               data::Modifier mods);

// The custom encounter's skill rules: allowed skills per tower (may be
// absent) and the highest tier (0 none, negative no limit).
struct CustomSkillRules {
  const std::map<data::TowerID, std::vector<data::SkillID>, std::less<>>* allowedSkills = nullptr;
  std::int64_t maxSkillTier = -1;
};

// The skills a custom or puzzle encounter lets this tower keep, in order.
std::vector<data::SkillID> filterSkillsForPuzzle(const CustomSkillRules& rules,
                                                 std::string_view towerID,
                                                 std::span<const data::SkillID> skills);

}  // namespace lq::gameplay
