#include "internal/data/hero_skills.h"

#include "internal/data/skills.h"

namespace lq::data {

void RegisterHeroSkillTrees() {
  AddSkillTree("hero_overture", "hero_overture", 60, 1200,
               {
                   // damage
                   StatSkill("Fortissimo", "+20% damage", {.DamageMult = 1.2}),
                   StatSkill("Power Chord", "+25% damage", {.DamageMult = 1.25}),
                   AbilitySkill("Piercing Note", "Shots pierce 1 enemy", {.Pierce = 1}),
                   ModeSkill("Sforzando", "sforzando", "Toggle: 1.5x damage, pierces 2 enemies, 0.7x fire rate",
                             {.ModeDamageMult = 1.5, .ModeFireRateMult = 0.7}),
                   // utility
                   StatSkill("Concert Hall", "+15% range", {.RangeMult = 1.15}),
                   StatSkill("Acoustic Reach", "+20% range", {.RangeMult = 1.2}),
                   AbilitySkill("Armor Rend", "Ignores 25% armor", {.ArmorPiercing = 0.25}),
                   ModeSkill("Maestro's Reach", "maestro", "Toggle: 1.8x range, 0.6x fire rate",
                             {.ModeRangeMult = 1.8, .ModeFireRateMult = 0.6}),
                   // speed
                   StatSkill("Allegro", "+15% fire rate", {.FireRateMult = 1.15}),
                   StatSkill("Vivace", "+25% fire rate", {.FireRateMult = 1.25}),
                   AbilitySkill("Double Time", "Fire 2 shots per attack (65% damage each)",
                                {.BurstCount = 2, .BurstDamageMult = 0.65}),
                   ModeSkill("Presto", "presto", "Toggle: 2x fire rate, 0.8x damage",
                             {.ModeDamageMult = 0.8, .ModeFireRateMult = 2}),
                   UltimateSkill("GRAND FINALE",
                                 "Ultimate: 4x damage and fire rate for 5s, inspires all towers in range"),
               });
  AddSkillTree("hero_adagio", "hero_adagio", 60, 1200,
               {
                   // damage
                   StatSkill("Frostbite", "+20% damage", {.DamageMult = 1.2}),
                   StatSkill("Glacial Spike", "+30% damage", {.DamageMult = 1.3}),
                   AbilitySkill("Shatter", "Frozen enemies take 2x damage from all sources", {.DamageAmplify = 1}),
                   ModeSkill("Absolute Zero", "absolute_zero", "Toggle: 2x slow, 2x damage, 0.4x fire rate",
                             {.ModeDamageMult = 2, .ModeFireRateMult = 0.4, .ModeSlowAmountMult = 2}),
                   // utility
                   StatSkill("Deep Freeze", "+20% slow amount", {.SlowAmountMult = 1.2}),
                   StatSkill("Lingering Cold", "+30% slow duration", {.SlowDurationMult = 1.3}),
                   AbilitySkill("Frost Nova", "Shots slow all enemies in 60px radius on impact", {.SplashMult = 1}),
                   ModeSkill("Ice Wall", "ice_wall", "Toggle: 1.5x range, 1.5x slow, 0.6x damage",
                             {.ModeDamageMult = 0.6, .ModeRangeMult = 1.5, .ModeSlowAmountMult = 1.5}),
                   // speed
                   StatSkill("Rapid Chill", "+15% fire rate", {.FireRateMult = 1.15}),
                   StatSkill("Hailstorm", "+25% fire rate", {.FireRateMult = 1.25}),
                   AbilitySkill("Blizzard Barrage", "Fire 3-shot spread (40% damage each)",
                                {.BurstCount = 3, .BurstDamageMult = 0.4}),
                   ModeSkill("Polar Vortex", "polar_vortex", "Toggle: 1.5x fire rate, 1.5x range, 0.7x damage",
                             {.ModeDamageMult = 0.7, .ModeRangeMult = 1.5, .ModeFireRateMult = 1.5}),
                   UltimateSkill("FLASH FREEZE", "Ultimate: Freeze all enemies in range for 4s"),
               });
  AddSkillTree("hero_staccato", "hero_staccato", 70, 1400,
               {
                   // damage
                   StatSkill("Heavy Rounds", "+25% shot damage", {.DamageMult = 1.25}),
                   StatSkill("Suppressive Fire", "+30% suppression field damage tick", {.DamageMult = 1.3}),
                   AbilitySkill("Piercing Rounds", "Shots ignore 35% armor", {.ArmorPiercing = 0.35}),
                   ModeSkill("Overwatch Protocol", "overwatch",
                             "Toggle: 1.5x suppression slow and +40% per-enemy scaling, 0.6x base shot damage",
                             {.ModeDamageMult = 0.6, .ModeSlowAmountMult = 1.5}),
                   // utility
                   StatSkill("Wide Suppression", "+15% range (increases suppression field radius)",
                             {.RangeMult = 1.15}),
                   StatSkill("Oppressive Field", "+25% suppression slow amount", {.SlowAmountMult = 1.25}),
                   AbilitySkill("Exposed Targets", "Suppressed enemies take +15% damage from all sources",
                                {.DamageAmplify = 0.15}),
                   ModeSkill("Fanfire Barrage", "fanfire", "Toggle: shots gain 50px splash radius, 0.7x range",
                             {.ModeRangeMult = 0.7, .ModeSplashMult = 1.5}),
                   // speed
                   StatSkill("Quick Succession", "+20% fire rate (more shots while enemies are suppressed)",
                             {.FireRateMult = 1.2}),
                   StatSkill("Velocity Rounds", "+30% projectile speed", {.ProjectileSpeedMult = 1.3}),
                   StatSkill("Sustained Fire", "+30% fire rate", {.FireRateMult = 1.3}),
                   ModeSkill("Bullet Storm", "bullet_storm", "Toggle: 2.5x fire rate, 0.5x damage",
                             {.ModeDamageMult = 0.5, .ModeFireRateMult = 2.5}),
                   UltimateSkill("TOTAL SUPPRESSION",
                                 "Ultimate: All suppressed enemies take 200% damage from all sources for 6s"),
               });
  AddSkillTree("hero_crescendo", "hero_crescendo", 50, 1200,
               {
                   // damage
                   StatSkill("Rising Volume", "+20% pulse damage", {.DamageMult = 1.2}),
                   StatSkill("Feedback Loop", "+25% pulse damage, +15% pulse radius",
                             {.DamageMult = 1.25, .RangeMult = 1.15}),
                   AbilitySkill("Harmonic Resonance", "Pulses shred 2 armor per hit", {.ArmorShred = 2}),
                   ModeSkill("Overdrive", "overdrive", "Toggle: 2x pulse damage, 0.5x pulse radius",
                             {.ModeDamageMult = 2, .ModeRangeMult = 0.5}),
                   // utility
                   StatSkill("Wide Broadcast", "+20% pulse radius", {.RangeMult = 1.2}),
                   StatSkill("Signal Boost", "+5% damage aura to nearby towers", {.AuraDamageBuff = 0.05}),
                   StatSkill("Frequency Tuning", "+5% fire rate aura to nearby towers", {.AuraFireRateBuff = 0.05}),
                   ModeSkill("Full Spectrum", "full_spectrum",
                             "Toggle: 1.5x pulse radius, pulses slow 20% for 1.5s, 0.7x pulse damage",
                             {.ModeDamageMult = 0.7, .ModeRangeMult = 1.5, .ModeSlowAmountMult = 1}),
                   // speed
                   StatSkill("Tempo Shift", "+15% pulse frequency", {.FireRateMult = 1.15}),
                   StatSkill("Accelerando", "+25% pulse frequency", {.FireRateMult = 1.25}),
                   AbilitySkill("Resonant Cascade",
                                "Pulses apply +10% vulnerability (enemies take more damage from all sources)",
                                {.DamageAmplify = 0.1}),
                   ModeSkill("Pulse Mode", "pulse_mode", "Toggle: 2x pulse frequency, 0.7x pulse damage",
                             {.ModeDamageMult = 0.7, .ModeFireRateMult = 2}),
                   UltimateSkill("CRESCENDO PEAK",
                                 "Ultimate: Emit a massive shockwave dealing 10x current pulse damage to all "
                                 "enemies on screen"),
               });
  AddSkillTree("hero_cacophony", "hero_cacophony", 60, 1200,
               {
                   // damage
                   StatSkill("Discordance", "+20% damage", {.DamageMult = 1.2}),
                   StatSkill("Sonic Boom", "+25% splash radius", {.SplashMult = 1.25}),
                   StatSkill("Entropy", "+30% damage, splash applies 2 armor shred",
                             {.DamageMult = 1.3, .ArmorShred = 2}),
                   ModeSkill("Annihilation Wave", "annihilation", "Toggle: 2x splash, 2x damage, 0.3x fire rate",
                             {.ModeDamageMult = 2, .ModeFireRateMult = 0.3, .ModeSplashMult = 2}),
                   // utility
                   StatSkill("Noise Field", "+15% range", {.RangeMult = 1.15}),
                   AbilitySkill("Dissonance", "Splash applies 20% slow for 1.5s", {.SlowAmountMult = 1}),
                   AbilitySkill("Feedback Screech", "Splash applies vulnerability (+10% damage taken)",
                                {.DamageAmplify = 0.1}),
                   ModeSkill("White Noise", "white_noise", "Toggle: 1.5x range, splash strips shields, 0.7x fire rate",
                             {.ModeRangeMult = 1.5, .ModeFireRateMult = 0.7}),
                   // speed
                   StatSkill("Stutter Step", "+20% fire rate", {.FireRateMult = 1.2}),
                   StatSkill("Barrage", "+30% fire rate", {.FireRateMult = 1.3}),
                   AbilitySkill("Scatter Shot", "Fire 3-shot spread (45% damage each, all splash)",
                                {.BurstCount = 3, .BurstDamageMult = 0.45}),
                   ModeSkill("Overdrive", "overdrive_chaos", "Toggle: 2.5x fire rate, 0.6x damage",
                             {.ModeDamageMult = 0.6, .ModeFireRateMult = 2.5}),
                   UltimateSkill("SONIC APOCALYPSE",
                                 "Ultimate: Massive shockwave deals 500 damage in 300px radius, slows all 80% for 4s"),
               });
}

}  // namespace lq::data
