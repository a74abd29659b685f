#include "internal/scenes/gameplay/synergy_effects.h"

#include "internal/scenes/gameplay/tower.h"

namespace lq::gameplay {
namespace {

void scaleFactor(double& field, double v, double m) {
  if (v > 0) field *= 1 + (v - 1) * m;
}
void addScaled(double& field, double v, double m) {
  if (v > 0) field += v * m;
}
void addCount(std::int64_t& field, std::int64_t v) {
  if (v > 0) field += v;
}
void replace(double& field, double v) {
  if (v > 0) field = v;
}
void setFlag(bool& field, bool v) {
  if (v) field = true;
}

void applyLine(Tower& t, const data::SynergyEffect& e, double m) {
  scaleFactor(t.SynergyDamageMult, e.DamageMult, m);
  scaleFactor(t.SynergyRangeMult, e.RangeMult, m);
  scaleFactor(t.SynergyFireRateMult, e.FireRateMult, m);
  scaleFactor(t.SynergySlowDurMult, e.SlowDurMult, m);
  scaleFactor(t.SynergySplashMult, e.SplashMult, m);
  addScaled(t.SynergyCritBonus, e.CritBonus, m);
  addScaled(t.SynergyArmorShred, e.ArmorShredPerHit, m);
  setFlag(t.SynergyMiniPoison, e.MiniPoison);
  setFlag(t.SynergyCanTargetGround, e.CanTargetGround);
  setFlag(t.SynergyCanTargetFlying, e.CanTargetFlying);
  setFlag(t.SynergyDisruptChain, e.DisruptChainDebuff);
  addCount(t.ChainCount, e.ChainCountBonus);
  setFlag(t.SynergyChainSplash, e.ChainSplash);
  setFlag(t.SynergySplashChainBounce, e.SplashChainBounce);
  setFlag(t.SynergyLeaveFrostField, e.LeaveFrostField);
  addScaled(t.SynergyPushback, e.ProjectilePushback, m);
  setFlag(t.SynergyDisruptSplashCrit, e.DisruptSplashOnCrit);
  addCount(t.SynergyBeamExtraChain, e.BeamExtraChain);
  if (e.AuraBuffMult > 0) t.SynergyAuraBuffMult *= e.AuraBuffMult;
  setFlag(t.SynergyChainPoison, e.ChainAppliesPoison);
  setFlag(t.SynergyGravitySupercharge, e.GravitySupercharge);
  addCount(t.SynergyPrismMiniExplosions, e.PrismMiniExplosions);
  addScaled(t.SynergyPrismSplashRadius, e.PrismSplashRadius, m);
  addScaled(t.SynergyPrismSlowBoost, e.PrismSlowBoost, m);
  addScaled(t.SynergyPrismFieldSlow, e.PrismFieldSlow, m);
  replace(t.SynergyPrismPoisonTickMult, e.PrismPoisonTickMult);
  setFlag(t.SynergyBarrageMiniMissile, e.BarrageMiniMissile);
  setFlag(t.SynergyPulsePropagateNexus, e.PulsePropagateNexus);
  setFlag(t.SynergyPulseBonusShot, e.PulseBonusShot);
  addScaled(t.SynergyPulseCritBonus, e.PulseCritBonus, m);
  addCount(t.SynergyPulseChainBonus, e.PulseChainBonus);
  scaleFactor(t.SynergyRangeMult, e.PulseRadiusMult, m);
  addScaled(t.SynergyCritBonus, e.PrismCritBonus, m);
  addCount(t.Pierce, e.PrismExtraPierce);
  addScaled(t.SynergySentinelPinVuln, e.SentinelPinVulnMult, m);
  addScaled(t.SynergySentinelPinExt, e.SentinelPinExtend, m);
  addScaled(t.SynergySentinelArcAdd, e.SentinelArcBonus, m);
  setFlag(t.SynergyDroneDmgBuff, e.DroneDamageBuff);
  addScaled(t.SynergyDroneAuraRngBonus, e.DroneAuraRangeBonus, m);
  replace(t.SynergyDroneSpotted, e.DroneSpottedMult);
  setFlag(t.SynergyDroneRetarget, e.DroneInstantRetarget);
  replace(t.SynergyDroneChainChance, e.DroneChainChance);
  replace(t.SynergyDroneChainDmg, e.DroneChainDamageMult);
  addCount(t.ChainCount, e.DroneExtraChainHops);
}

}  // namespace

void applySynergyEffects(Tower& t, const data::SynergyDef& def, double m) {
  if (t.Def == nullptr) return;
  for (const data::SynergyEffect& e : def.Effects) {
    if (e.TowerID == t.Def->ID) applyLine(t, e, m);
  }
}

}  // namespace lq::gameplay
