#include "internal/scenes/gameplay/tower.h"

#include <algorithm>
#include <set>

#include "base/detmath.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {
namespace {

// A co-op link factor of 0 or below is "no link".
double linkFactor(double f) { return f <= 0 ? 1.0 : f; }

// XP needed for each level, campaign and endless, indexed by the level
// being left (1 to 4).
struct xpStep {
  std::int64_t campaign;
  std::int64_t endless;
  double damage;
  double range;
  double fireRate;
};
constexpr std::array<xpStep, 4> kXPSteps = {{
    {400, 1500, 1.12, 1.0, 1.0},
    {1500, 5000, 1.25, 1.1, 1.0},
    {4000, 15000, 1.4, 1.15, 1.0},
    {10000, 35000, 1.6, 1.25, 1.1},
}};

constexpr double kUltimateSeconds = 6.0;
constexpr double kSentinelUltimateSeconds = 4.0;

// The stat boosts of a running ultimate, by tower type.
void applyUltimateBoost(Tower& t) {
  const std::string_view id = t.Def->ID;
  if (id == "beam") t.Damage *= 5;
  else if (id == "pulse") t.FireRate *= 3;
  else if (id == "rapid") t.FireRate *= 4;
  else if (id == "tesla") t.Damage *= 2;
  else if (id == "poison") t.Damage *= 3;
  else if (id == "sniper") t.Damage *= 10;
  else if (id == "splash") t.Damage *= 2.5;
  else if (id == "missile") {
    t.Range *= 2;
    t.FireRate *= 2;
  } else if (id == "slowing") t.Range *= 2;
}

}  // namespace

void syncStatsSource(towerStatsSource& s) {
  const Tower* t = s.live;
  if (t == nullptr) return;
  s.InstanceID = t->ID;
  s.OwnerID = t->OwnerID;
  s.Def = t->Def;
  s.Level = t->Level;
  s.ActiveMode = t->ActiveMode;
  s.TotalDamage = t->TotalDamage;
  s.TotalKills = t->TotalKills;
}

towerStatsSource* refreshedStats(Tower* t) {
  if (t->statsSource == nullptr) {
    t->statsSource = &t->statsSourceStorage;
    t->statsSource->live = t;
  }
  towerStatsSource* s = t->statsSource;
  if (s->live == t) syncStatsSource(*s);
  return s;
}

double intPow(double x, std::int64_t n) {
  double result = 1;
  for (auto i = static_cast<std::uint64_t>(std::max<std::int64_t>(n, 0)); i != 0; i >>= 1) {
    if (i & 1) result *= x;
    x *= x;
  }
  return result;
}

Tower* initializeTowerWithMods(Tower* t, const data::TowerDef* def, geom::Vec2 pos,
                               data::Modifier mods) {
  *t = Tower{};
  t->Def = def;
  t->Pos = pos;
  t->DamageMult = mods.TowerDamageMult;
  t->RangeMult = mods.TowerRangeMult;
  t->CostMult = mods.TowerCostMult;
  t->TeslaChainRadius = scaleDist(120);
  t->GravityPushbackDist = scaleDist(80);
  t->initMultipliers();
  t->recalculateStats();
  return t;
}

void Tower::resetSkillAndModeMultipliers() {
  SkillDamageMult = SkillRangeMult = SkillFireRateMult = SkillSplashMult = 1;
  SkillSlowMult = SkillSlowDurMult = SkillPoisonMult = SkillPoisonDurMult = 1;
  SkillProjSpeedMult = BurstDamageMult = 1;
  ModeDamageMult = ModeRangeMult = ModeFireRateMult = ModeSlowAmountMult = ModeSplashMult = 1;
}

void Tower::initMultipliers() {
  resetSkillAndModeMultipliers();
  SynergyDamageMult = SynergyRangeMult = SynergyFireRateMult = 1;
  SynergySlowDurMult = SynergySplashMult = SynergyAuraBuffMult = 1;
  CoopLinkDamageMult = CoopLinkRangeMult = CoopLinkFireRateMult = 1;
  CoopHeroOutputMult = CoopHeroUptimeMult = 1;
  StarDamageMult = StarRangeMult = StarFireRateMult = 1;
  ARIABoostDamage = ARIABoostRate = DrainMult = 1;
  XPDamageMult = XPRangeMult = XPFireRateMult = 1;
  XPEndlessBonusMult = XPEndlessRangeMult = XPWaveDamageMult = MasteryXPMult = 1;
  OmegaDamageMult = OmegaRangeMult = OmegaFireRateMult = 1;
}

void Tower::ApplySkills(std::span<const data::SkillID> skills, TowerMode mode) {
  resetSkillAndModeMultipliers();
  UltUnlocked = false;
  Pierce = ChainCount = BurstCount = 0;
  CritChance = ExecuteThreshold = ArmorPiercing = ArmorShred = ShatterBonus = ShrapnelBonus = 0;
  CritMultiplier = 2.0;
  CanTargetPoisoned = false;
  DroneCountBonus = 0;
  DroneMarkDmgMult = DroneMarkDuration = 0;
  DroneVirusMode = DroneSiphonMode = DroneOverclockMode = false;
  TeslaChainFalloff = 0.7;
  GravityPushbackDist = scaleDist(80);
  GravitySlowDecay = 0.2;
  NexusAuraDmgBuff = 0.1;
  NexusAuraRateBuff = 0.05;
  NexusAuraRngBuff = 0.05;
  DisruptVulnAmount = 0.1;
  DisruptVulnDuration = 4.0;
  DisruptArmorReduce = 3.0;
  DisruptShieldMult = 2.0;
  PulseBeats = 4;
  PulseCooldownReduc = 0.2;
  PulseUltCharge = 0.05;
  FullBroadcast = AllegroMode = false;
  SentinelArcWidth = 0.52;
  SentinelPinDuration = 2.0;
  SentinelPinCooldown = 1.5;
  SentinelDamageRamp = 0;
  SentinelShatterBurst = false;
  SentinelKnockback = 0;
  SentinelContainSlow = SentinelOvercharge = false;
  PrismDamageBoost = Def->PrismDamageBoost;
  PrismPierceBonus = Def->PrismPierceBonus;
  PrismChainBonus = PrismSplitCount = 0;
  PrismSpeedBoost = PrismShieldMult = PrismSplitDmgMult = 0;
  ActiveMode = TowerMode{0};

  auto mulIf = [](double& field, double v) {
    if (v > 0) field *= v;
  };
  auto addIf = [](auto& field, auto v) {
    if (v > 0) field += v;
  };
  auto setIf = [](auto& field, auto v) {
    if (v > 0) field = v;
  };
  for (const data::SkillID& id : skills) {
    const data::SkillDef* s = data::GetSkillDef(id);
    if (s == nullptr) continue;
    const bool isModeNode = s->IsAlternateMode;
    if (isModeNode && ParseTowerMode(s->ModeID).first != mode) continue;

    mulIf(SkillDamageMult, s->DamageMult);
    mulIf(SkillRangeMult, s->RangeMult);
    mulIf(SkillFireRateMult, s->FireRateMult);
    mulIf(SkillSplashMult, s->SplashMult);
    mulIf(SkillSlowMult, s->SlowAmountMult);
    mulIf(SkillSlowDurMult, s->SlowDurationMult);
    mulIf(SkillPoisonMult, s->PoisonDamageMult);
    mulIf(SkillPoisonDurMult, s->PoisonDurationMult);
    mulIf(SkillProjSpeedMult, s->ProjectileSpeedMult);
    if (s->Tier == data::UltimateTier) UltUnlocked = true;
    Pierce = std::max(Pierce, s->Pierce);
    ChainCount = std::max(ChainCount, s->ChainCount);
    CritChance = std::max(CritChance, s->CritChance);
    CritMultiplier = std::max(CritMultiplier, s->CritMultiplier);
    if (s->BurstCount > BurstCount) {
      BurstCount = s->BurstCount;
      if (s->BurstDamageMult > 0) BurstDamageMult = s->BurstDamageMult;
    }
    if (s->CanTargetPoisoned) CanTargetPoisoned = true;
    if (s->ArmorPiercing > 0) ArmorPiercing = std::min(ArmorPiercing + s->ArmorPiercing, 1.0);
    addIf(ArmorShred, s->ArmorShred);
    if (s->ChainDamageFalloff > TeslaChainFalloff) TeslaChainFalloff = s->ChainDamageFalloff;
    addIf(GravityPushbackDist, s->PushbackDist);
    if (s->SlowDecayRate != 0) GravitySlowDecay = std::max(GravitySlowDecay + s->SlowDecayRate, 0.0);
    addIf(NexusAuraDmgBuff, s->AuraDamageBuff);
    addIf(NexusAuraRngBuff, s->AuraRangeBuff);
    addIf(NexusAuraRateBuff, s->AuraFireRateBuff);
    addIf(DisruptArmorReduce, s->ArmorReduction);
    addIf(DisruptVulnAmount, s->DamageAmplify);
    if (s->ShieldDisruptMult > DisruptShieldMult) DisruptShieldMult = s->ShieldDisruptMult;
    mulIf(DisruptVulnDuration, s->DebuffDurationMult);
    addIf(PulseCooldownReduc, s->PulseCooldownBonus);
    addIf(PulseUltCharge, s->PulseUltChargeBonus);
    setIf(PulseBeats, s->PulseBeatsOverride);
    addIf(PrismDamageBoost, s->PrismDamageBoost);
    addIf(PrismSpeedBoost, s->PrismSpeedBoost);
    addIf(PrismPierceBonus, s->PrismPierceBonus);
    addIf(PrismChainBonus, s->PrismChainBonus);
    setIf(PrismShieldMult, s->PrismShieldDamageMult);
    if (s->PrismSplitCount > 0) {
      PrismSplitCount = s->PrismSplitCount;
      setIf(PrismSplitDmgMult, s->PrismSplitDamageMult);
    }
    addIf(SentinelArcWidth, s->SentinelArcBonus);
    addIf(SentinelPinDuration, s->SentinelPinDurBonus);
    addIf(SentinelDamageRamp, s->SentinelDamageRamp);
    if (s->SentinelShatterBurst) SentinelShatterBurst = true;
    setIf(SentinelKnockback, s->SentinelKnockback);
    addIf(DroneCountBonus, s->DroneCountBonus);
    setIf(DroneMarkDmgMult, s->DroneMarkDmgMult);
    setIf(DroneMarkDuration, s->DroneMarkDuration);
    if (s->ID == "slow_dmg_3") ShatterBonus = 0.2;
    if (s->ID == "splash_util_3") ShrapnelBonus = 0.15;
    if (isModeNode) {
      ActiveMode = mode;
      setIf(ModeDamageMult, s->ModeDamageMult);
      setIf(ModeRangeMult, s->ModeRangeMult);
      setIf(ModeFireRateMult, s->ModeFireRateMult);
      setIf(ModeSlowAmountMult, s->ModeSlowAmountMult);
      setIf(ModeSplashMult, s->ModeSplashMult);
      setIf(ExecuteThreshold, s->ExecuteThreshold);
    }
  }

  const auto m = static_cast<std::int64_t>(ActiveMode);
  const std::string_view id = Def->ID;
  if (id == "drone") {
    DroneVirusMode = m == 40;
    DroneSiphonMode = m == 41;
    DroneOverclockMode = m == 42;
  } else if (id == "sentinel") {
    SentinelOvercharge = m == 44;
    SentinelContainSlow = m == 45;
    if (m == 43) SentinelPinDuration = 1.0;
    if (m == 45) SentinelPinDuration += 1.0;
  } else if (id == "tempo") {
    FullBroadcast = m == 22;
    AllegroMode = m == 21;
    if (m != 13) CrescendoStacks = 0;
  } else if (id == "prism") {
    PrismOverchargeMode = m == 38;
  }
  sentinelArcBase = SentinelArcWidth;
  sentinelPinBase = SentinelPinDuration;
  SkillPierce = Pierce;
  SkillChainCount = ChainCount;
  recalculateStats();
}

void Tower::recalculateStats() {
  double d = intPow(Def->DamageUpgrade, Level) * Def->Damage * DamageMult * SkillDamageMult *
             StarDamageMult * XPDamageMult;
  double r = intPow(Def->RangeUpgrade, Level) * Def->Range * RangeMult * SkillRangeMult *
             StarRangeMult * XPRangeMult;
  double f = intPow(Def->FireRateUpgrade, Level) * Def->FireRate * SkillFireRateMult *
             StarFireRateMult * XPFireRateMult;
  if (IsHero && HeroLevel > 1) {
    const double h = intPow(1.03, HeroLevel - 1);
    d *= h;
    r *= h;
    f *= h;
  }
  if (IsHero && CoopHeroOutputMult > 0) d *= CoopHeroOutputMult;
  if (XPEndlessBonusMult > 1.0) d *= XPEndlessBonusMult;
  if (XPEndlessRangeMult > 1.0) r *= XPEndlessRangeMult;
  if (XPWaveDamageMult > 1.0) d *= XPWaveDamageMult;
  if (Def->ID == "pulse") {
    if (XPLevel == 3) f *= 1.15;
    else if (XPLevel == 4 || XPLevel == 5) f *= 1.3;
  }
  Damage = d * ModeDamageMult;
  Range = r * ModeRangeMult;
  FireRate = f * ModeFireRateMult;

  Damage = Damage * SynergyDamageMult * linkFactor(CoopLinkDamageMult) * NexusDamageBuff;
  Range = Range * SynergyRangeMult * linkFactor(CoopLinkRangeMult) * NexusRangeBuff;
  FireRate = FireRate * SynergyFireRateMult * linkFactor(CoopLinkFireRateMult) * NexusFireRateBuff;

  if (OmegaDamageMult > 1.0) Damage *= OmegaDamageMult;
  if (OmegaRangeMult > 1.0) Range *= OmegaRangeMult;
  if (OmegaFireRateMult > 1.0) FireRate *= OmegaFireRateMult;

  if (!UltActive && Damage > 0) {
    double cap = 800;
    if (IsEndlessMode && EndlessWaveNum >= 1) cap = 800 + 8 * static_cast<double>(EndlessWaveNum);
    if (Damage > cap) Damage = cap + (Damage - cap) * 0.5;
  }
  if (UltActive) applyUltimateBoost(*this);

  if (Def->ID == "sentinel") {
    // The synergy additions ride on top of what the skills produced; the
    // skill values are recovered first so that repeated calls add once.
    SentinelArcWidth = sentinelArcBase + SynergySentinelArcAdd;
    SentinelPinDuration = sentinelPinBase + SynergySentinelPinExt;
  }

  if (CorruptionEffect == kCorruptionOverclock) {
    if (CorruptOverclockPhase == 0) {
      Damage *= 1.5;
      Range *= 1.5;
      FireRate *= 1.5;
    } else {
      FireRate = 0;
    }
  } else if (CorruptionEffect == kCorruptionCorruptedRounds) {
    Damage *= 1.3;
  }

  Range = WorldScale() * Range;
  RangeSq = Range * Range;
}

std::int64_t Tower::GetCost() const {
  return static_cast<std::int64_t>(static_cast<double>(Def->Cost) * CostMult);
}

std::int64_t Tower::UpgradeCost() const {
  if (Level >= kMaxTowerLevel || Level < 0) return 0;
  return static_cast<std::int64_t>(
      static_cast<double>(Def->UpgradeCost[static_cast<std::size_t>(Level)]) * CostMult);
}

bool Tower::CanUpgrade() const { return Level < kMaxTowerLevel && !IsCorrupted(); }

void Tower::Upgrade() {
  if (Level >= kMaxTowerLevel) return;
  ++Level;
  recalculateStats();
  UpgradeScaleTimer = 0.3;
}

void Tower::AwardTowerXP(std::int64_t xp) {
  if (xp < 1 || IsHero) return;
  if (!IsEndlessMode && XPLevel >= kMaxXPLevel) return;
  if (MasteryXPMult > 0 && MasteryXPMult != 1.0) {
    xp = std::max<std::int64_t>(
        static_cast<std::int64_t>(static_cast<double>(xp) * MasteryXPMult), 1);
  }
  XP += xp;
  const std::int64_t oldLevel = XPLevel;
  for (std::int64_t level = 1; level < kMaxXPLevel; ++level) {
    if (XPLevel != level) continue;
    const xpStep& step = kXPSteps[static_cast<std::size_t>(level - 1)];
    if (XP < xpForLevel(level + 1, IsEndlessMode)) break;
    XPLevel = level + 1;
    XPDamageMult = step.damage;
    XPRangeMult = step.range;
    XPFireRateMult = step.fireRate;
    recalculateStats();
  }
  if (IsEndlessMode && XPLevel == kMaxXPLevel) {
    const std::int64_t p = (XP - 35000) / 10000;
    if (p > XPPseudoLevel) {
      XPPseudoLevel = p;
      const double ln = base::detmath::Log(static_cast<double>(p + 1));
      XPEndlessBonusMult = 1 + 0.6 * ln;
      XPEndlessRangeMult = 1 + 0.15 * ln;
      recalculateStats();
    }
  }
  if (XPLevel > oldLevel) {
    XPLevelUpTimer = 1.0;
    if (XPLevel == kMaxXPLevel && XPLevelAchievements != nullptr) {
      XPLevelAchievements->Unlock("overclocked");
    }
  }
}

std::int64_t xpForLevel(std::int64_t level, bool endless) {
  const xpStep& step = kXPSteps[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 2, kMaxXPLevel) - 2)];
  return endless ? step.endless : step.campaign;
}

std::int64_t Tower::GetXPThreshold() const {
  if (IsEndlessMode && XPLevel >= kMaxXPLevel) return XPPseudoLevel * 10000 + 45000;
  return xpForLevel(std::clamp<std::int64_t>(XPLevel, 1, kMaxXPLevel - 1) + 1, IsEndlessMode);
}

void Tower::ActivateUltimate() {
  if (!UltReady || UltActive) return;
  UltReady = false;
  UltActive = true;
  UltDuration = Def->ID == "sentinel" ? kSentinelUltimateSeconds : kUltimateSeconds;
  recalculateStats();
}

void Tower::ClearCorruption() {
  if (CorruptionEffect == 0) return;
  if (CorruptionEffect == kCorruptionAmnesia && Level < CorruptAmnesiaLevel) {
    Level = CorruptAmnesiaLevel;
  }
  CorruptionEffect = 0;
  CorruptionDepth = 0;
  CorruptionTimer = 0;
  CorruptFixationTarget = nullptr;
  CorruptFixationGen = 0;
  CorruptStutterPhase = 0;
  CorruptOverclockPhase = 0;
  CorruptOverclockTimer = 0;
  CorruptAmnesiaLevel = 0;
  CorruptLeakingPhase = 0;
  CorruptElementType.clear();
  CorruptElementTimer = 0;
  CorruptDisplacedFrom = {};
  CorruptWildcardPartnerID = 0;
  CorruptWildcardSynergyID.clear();
  recalculateStats();
}

data::TargetMode Tower::EffectiveTargetMode() const {
  if (ActiveMode == TowerMode{39}) return data::TargetMode::Weakest;  // assassin
  if (TargetingOverride != data::TargetMode::Default) return TargetingOverride;
  return Def->TargetMode;
}

bool Tower::CanSelectGroundFlyingModes() const {
  return Def->CanTargetFlying && !Def->OnlyTargetFlying;
}

std::vector<data::SkillID> filterSkillsForPuzzle(const CustomSkillRules& rules,
                                                 std::string_view towerID,
                                                 std::span<const data::SkillID> skills) {
  std::vector<data::SkillID> kept;
  if (rules.allowedSkills != nullptr) {
    if (auto it = rules.allowedSkills->find(towerID); it != rules.allowedSkills->end()) {
      const std::set<std::string_view> allowed(it->second.begin(), it->second.end());
      for (const data::SkillID& s : skills) {
        if (allowed.contains(s)) kept.push_back(s);
      }
      return kept;
    }
  }
  if (rules.maxSkillTier == 0) return kept;
  if (rules.maxSkillTier < 0) return {skills.begin(), skills.end()};
  for (const data::SkillID& s : skills) {
    const data::SkillDef* def = data::GetSkillDef(s);
    if (def != nullptr && def->Tier <= rules.maxSkillTier) kept.push_back(s);
  }
  return kept;
}

}  // namespace lq::gameplay
