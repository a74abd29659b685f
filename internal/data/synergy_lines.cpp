#include "internal/data/synergy_lines.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "internal/data/towers.h"

namespace lq::data {
namespace {

// Whole numbers and one-decimal numbers, rounded to nearest with ties to even.
std::string F0(double x) { return fmt::format("{:.0f}", x); }
std::string F1(double x) { return fmt::format("{:.1f}", x); }
std::string I(std::int64_t n) { return fmt::format("{}", n); }

// The parts of one member's line, in the order players read them. The
// mini-missile comes last although its field stands before the drone fields.
std::vector<std::string> effectParts(const SynergyEffect& e) {
  std::vector<std::string> parts;
  auto add = [&](bool holds, auto&& text) {
    if (holds) parts.push_back(text());
  };
  add(e.DamageMult > 0, [&] { return "Damage +" + pctStr(e.DamageMult); });
  add(e.RangeMult > 0, [&] { return "Range +" + pctStr(e.RangeMult); });
  add(e.FireRateMult > 0, [&] { return "Fire Rate +" + pctStr(e.FireRateMult); });
  add(e.SlowDurMult > 0, [&] { return "Slow Duration +" + pctStr(e.SlowDurMult); });
  add(e.SplashMult > 0, [&] { return "Splash +" + pctStr(e.SplashMult); });
  add(e.CritBonus > 0, [&] { return "Crit +" + F0(e.CritBonus * 100) + "%"; });
  add(e.ArmorShredPerHit > 0, [&] { return "Armor Shred +" + F1(e.ArmorShredPerHit) + "/hit"; });
  add(e.MiniPoison, [] { return "Applies mini-poison on splash"; });
  add(e.CanTargetGround, [] { return "Can target ground"; });
  add(e.CanTargetFlying, [] { return "Can target flying"; });
  add(e.ChainCountBonus > 0, [&] { return "+" + I(e.ChainCountBonus) + " chain targets"; });
  add(e.ChainSplash, [] { return "Chains trigger mini-explosions"; });
  add(e.SplashChainBounce, [] { return "Splash gains chain bounce"; });
  add(e.LeaveFrostField, [] { return "Leaves frost field on impact"; });
  add(e.ProjectilePushback > 0, [&] { return "Pushback " + F0(e.ProjectilePushback) + "px"; });
  add(e.DisruptSplashOnCrit, [] { return "Crits splash disruption debuff"; });
  add(e.DisruptChainDebuff, [] { return "Chains debuff to nearby target"; });
  add(e.BeamExtraChain > 0, [&] { return "+" + I(e.BeamExtraChain) + " beam chain"; });
  add(e.AuraBuffMult > 0, [&] { return "Aura +" + pctStr(e.AuraBuffMult) + " effective"; });
  add(e.ChainAppliesPoison, [] { return "Chains apply mini-poison"; });
  add(e.GravitySupercharge, [] { return "Supercharged through aura"; });
  add(e.PulseRadiusMult > 0, [&] { return "Pulse radius +" + pctStr(e.PulseRadiusMult); });
  add(e.PulseBonusShot, [] { return "Fires bonus shot on pulse"; });
  add(e.PulseCritBonus > 0, [&] { return "Crit +" + F0(e.PulseCritBonus * 100) + "% after pulse"; });
  add(e.PulseChainBonus > 0, [&] { return "+" + I(e.PulseChainBonus) + " chain after pulse"; });
  add(e.PulsePropagateNexus, [] { return "Pulses propagate through Nexus"; });
  add(e.PrismMiniExplosions > 0,
      [&] { return "+" + I(e.PrismMiniExplosions) + " mini-explosions through Prism"; });
  add(e.PrismCritBonus > 0, [&] { return "Crit +" + F0(e.PrismCritBonus * 100) + "% through Prism"; });
  add(e.PrismExtraPierce > 0, [&] { return "+" + I(e.PrismExtraPierce) + " pierce through Prism"; });
  add(e.PrismSplashRadius > 0,
      [&] { return "+" + F0(e.PrismSplashRadius) + "px splash through Prism"; });
  add(e.PrismSlowBoost > 0, [&] { return "+" + F0(e.PrismSlowBoost * 100) + "% slow through Prism"; });
  add(e.PrismFieldSlow > 0, [&] { return "Field slows enemies " + F0(e.PrismFieldSlow * 100) + "%"; });
  add(e.SentinelPinVulnMult > 0,
      [&] { return "+" + F0(e.SentinelPinVulnMult * 100) + "% damage vs pinned"; });
  add(e.SentinelPinExtend > 0, [&] { return "+" + F1(e.SentinelPinExtend) + "s pin duration"; });
  // Degrees with the same short pi the arc's tooltip has always used.
  add(e.SentinelArcBonus > 0,
      [&] { return "+" + F0(e.SentinelArcBonus * 180 / 3.14159) + "\u00b0 arc width"; });
  add(e.DroneDamageBuff, [] { return "Nexus aura buffs drone damage"; });
  add(e.DroneAuraRangeBonus > 0,
      [&] { return "+" + F0(e.DroneAuraRangeBonus * 100) + "% range per active drone"; });
  add(e.DroneSpottedMult > 0, [&] {
    return "Attacks apply Spotted (+" + pctStr(e.DroneSpottedMult) + " next Sniper hit)";
  });
  add(e.DroneInstantRetarget, [] { return "Kills trigger instant drone retarget"; });
  add(e.DroneChainChance > 0, [&] { return F0(e.DroneChainChance * 100) + "% mini-bolt chain"; });
  add(e.DroneExtraChainHops > 0,
      [&] { return "+" + I(e.DroneExtraChainHops) + " chain hop on drone targets"; });
  add(e.BarrageMiniMissile,
      [] { return "Every 5th shot queues a homing mini-missile (prefers flying)"; });
  return parts;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 45> kPlusLines = {{
    {"thermal_cascade", "[+] Splash hits leave burning ground (3s, 5 DPS)"},
    {"killzone", "[+] Rapid +3% damage per consecutive hit on slowed enemy (max +30%)"},
    {"overwatch", "[+] Beam target takes +20% sniper damage; sniper kill retargets beam"},
    {"contamination_zone", "[+] Splash poison spreads to 2 nearby enemies on kill"},
    {"barrage_protocol", "[+] Mini-missile fires every 3rd shot instead of 5th"},
    {"targeting_matrix", "[+] Pulse hits paint targets; sniper ignores armor on painted enemies"},
    {"corrosion_protocol", "[+] Double armor shred rate on Rapid"},
    {"fire_control_network", "[+] Both towers gain +15% damage"},
    {"resonance_field", "[+] Pulse destabilizes enemies that are slowed AND poisoned (2x poison)"},
    {"siege_battery", "[+] Sniper kills in splash range trigger bonus mini-explosion"},
    {"air_superiority", "[+] +30% damage vs flying on both Missile and Sniper"},
    {"chain_reaction", "[+] Chain lightning prefers enemies recently hit by splash"},
    {"gravity_trap", "[+] Enemies in gravity field are rooted (cannot move) for 0.5s"},
    {"shattered_defenses", "[+] Disrupted enemies take +25% damage from all sources"},
    {"amplification_grid", "[+] Beam ramps 25% faster when Nexus-buffed"},
    {"disruption_cascade", "[+] Chain lightning also applies vulnerability to each arc target"},
    {"signal_amplifier", "[+] Nexus buff range extends +15% per Pulse tower in range"},
    {"graviton_nexus", "[+] Gravity pull strength +30%"},
    {"downbeat_surge", "[+] Bonus shot fires twice (2 free shots per pulse)"},
    {"harmonic_precision", "[+] +25% crit instead of +15% after pulse"},
    {"syncopated_storm", "[+] +2 chain targets instead of +1 after pulse"},
    {"tempo_network", "[+] Tempo beats briefly double the Nexus buff"},
    {"prismatic_barrage", "[+] +4 mini-explosions instead of +2 through Prism"},
    {"focused_devastation", "[+] Sniper deals +30% to Prism-illuminated enemies"},
    {"toxic_refraction", "[+] Poison AoE on death in Prism field (30px, 3s)"},
    {"frozen_prism", "[+] Prism field slow stacks with tower slow (up to 85%)"},
    {"hivemind", "[+] Drone target death transfers +20% damage to nearest drone for 3s"},
    {"hunter_killer", "[+] Drone-marked enemies take guaranteed crits from Sniper"},
    {"viral_storm", "[+] Drone attachment arcs lightning to 3 nearby enemies"},
    {"cryogenic_lock", "[+] Pinned enemies frozen solid (0% speed) for pin duration"},
    {"execution_protocol", "[+] Sniper hits on pinned enemies deal 2x damage"},
    {"convergent_beam", "[+] Beam deals +50% damage near Sentinel towers"},
    {"orbital_strike", "[+] Missiles in gravity field +50% damage, gravity pull +20% for 1s"},
    {"suppression_barrage", "[+] Rapid fire stacks disrupt debuff (up to 3x)"},
    {"shrapnel_storm", "[+] Missile explosions scatter shrapnel (3 fragments, 20% damage)"},
    {"convergence_beam", "[+] Convergence Burn damage +25%"},
    {"extinction_event", "[+] Kill chains grant stacking +10% damage buff to nearby towers"},
    {"dead_zone", "[+] Enemies in zone take 5% max HP/sec environmental damage"},
    {"perpetual_engine", "[+] +1 currency/sec passive; 15% chance per beat to refund last upgrade"},
    {"conductors_baton", "[+] Combo counter doesn't reset on target switch during beats"},
    {"frozen_symphony", "[+] Enemies killed while frozen shatter, dealing 30% HP as AoE"},
    {"perfect_harmony", "[+] Staccato and Sniper share crit chains (crit extends to ally)"},
    {"resonance_cascade_hero", "[+] Crescendo pulse buffs become permanent until next pulse"},
    {"chaos_engine", "[+] Chaos effects spread via Tesla chain arcs"},
    {"omega_protocol", "[+] +5% all stats per unique active synergy"},
}};

}  // namespace

std::string pctStr(double mult) { return F0((mult - 1) * 100) + "%"; }

std::vector<std::string> complexSynergyEffectLines(std::string_view complexID) {
  if (complexID == "convergence_beam") {
    return {"2+ beams on same target: strip shields and armor",
            "Convergence Burn: 2% max HP/sec per beam", "Requires Cryo Star in Freeze Ray mode"};
  }
  if (complexID == "extinction_event") {
    return {"Every 8s: detonate enemies in combined range",
            "Chain explosions: killed enemies explode nearby",
            "Up to 5 chain depth per detonation cycle"};
  }
  if (complexID == "dead_zone") {
    return {"Creates attrition zone at tower centroid", "Progressive slow: +5%/sec in zone (max 90%)",
            "Escalating poison: DPS grows with time in zone", "Blocks shield regeneration"};
  }
  if (complexID == "perpetual_engine") {
    return {"Tempo pulses grant +5 bonus currency", "Drone kills heal 1 life"};
  }
  if (complexID == "omega_protocol") {
    return {"ALL 16 towers within range required", "+25% ultimate charge rate for all towers"};
  }
  return {};
}

std::vector<std::string> SynergyEffectLines(const SynergyDef& def) {
  if (def.IsComplex) return complexSynergyEffectLines(def.ComplexID);
  std::vector<std::string> lines;
  for (const SynergyEffect& effect : def.Effects) {
    const TowerDef* tower = GetTower(effect.TowerID);
    if (tower == nullptr) continue;
    std::vector<std::string> parts = effectParts(effect);
    if (parts.empty()) continue;
    std::string line = tower->Name + ": ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) line += ", ";
      line += parts[i];
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string_view SynergyPlusEffectLine(const SynergyDef& def) {
  for (const auto& [id, line] : kPlusLines) {
    if (id == def.ID) return line;
  }
  return "";
}

}  // namespace lq::data
