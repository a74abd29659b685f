#include "internal/data/skills.h"

namespace lq::data {

// The sixteen standard towers' trees, in the order they are entered. Each
// lists damage tiers 1–4, utility tiers 1–4, speed tiers 1–4, then the
// ultimate; the arguments after the prefix are the tier-1 and ultimate prices.
void RegisterStandardSkillTrees() {
  AddSkillTree("pulse", "pulse", 50, 1000,
               {
                   // damage
                   StatSkill("Power Surge", "+15% damage", {.DamageMult = 1.15}),
                   StatSkill("Overcharge", "+25% damage", {.DamageMult = 1.25}),
                   AbilitySkill("Piercing Shots", "Shots pierce 1 enemy", {.Pierce = 1}),
                   AbilitySkill("Double Tap", "Fire 2 shots per attack (60% damage each)",
                                {.BurstCount = 2, .BurstDamageMult = 0.6}),
                   // utility
                   StatSkill("Extended Range", "+15% range", {.RangeMult = 1.15}),
                   StatSkill("Precision Optics", "+20% range", {.RangeMult = 1.2}),
                   AbilitySkill("Critical Strike", "15% crit chance (2x damage)",
                                {.CritChance = 0.15, .CritMultiplier = 2}),
                   ModeSkill("Sniper Mode", "sniper", "Toggle: 2x range, 0.5x fire rate",
                             {.ModeRangeMult = 2, .ModeFireRateMult = 0.5}),
                   // speed
                   StatSkill("Quick Charge", "+15% fire rate", {.FireRateMult = 1.15}),
                   StatSkill("Rapid Pulse", "+25% fire rate", {.FireRateMult = 1.25}),
                   AbilitySkill("Spread Fire", "Fire 3-shot spread (50% damage each)",
                                {.BurstCount = 3, .BurstDamageMult = 0.5}),
                   ModeSkill("Overclocked", "overclock", "Toggle: 2x fire rate, 0.85x damage",
                             {.ModeDamageMult = 0.85, .ModeFireRateMult = 2}),
                   UltimateSkill("OVERLOAD", "Ultimate: 3x Fire Rate for 6s"),
               });
  AddSkillTree("beam", "beam", 60, 1200,
               {
                   // damage
                   StatSkill("Amplified Beam", "+20% damage", {.DamageMult = 1.2}),
                   StatSkill("Supercharged", "+30% damage", {.DamageMult = 1.3}),
                   AbilitySkill("Armor Piercing", "Ignores 30% armor",
                                {.DamageMult = 1, .ArmorPiercing = 0.3}),
                   ModeSkill("Annihilator", "annihilator", "Toggle: 3x damage, 0.3x fire rate",
                             {.ModeDamageMult = 3, .ModeFireRateMult = 0.3}),
                   // utility
                   StatSkill("Extended Lens", "+15% range", {.RangeMult = 1.15}),
                   StatSkill("Target Lock", "+20% range", {.RangeMult = 1.2}),
                   AbilitySkill("Headshot", "25% crit chance (2.5x damage)",
                                {.CritChance = 0.25, .CritMultiplier = 2.5}),
                   ModeSkill("Resonance Beam", "resonance",
                             "Toggle: Heat stacks on target, explode on death. -20% damage",
                             {.ModeDamageMult = 0.8}),
                   // speed
                   StatSkill("Quick Capacitor", "+20% fire rate", {.FireRateMult = 1.2}),
                   StatSkill("Dual Capacitor", "+30% fire rate", {.FireRateMult = 1.3}),
                   StatSkill("Rapid Beam", "+40% fire rate", {.FireRateMult = 1.4}),
                   ModeSkill("Gatling Mode", "gatling", "Toggle: 3x fire rate, 0.4x damage",
                             {.ModeDamageMult = 0.4, .ModeFireRateMult = 3}),
                   UltimateSkill("HYPER-BEAM", "Ultimate: 5x Damage for 6s"),
               });
  AddSkillTree("rapid", "rapid", 50, 1000,
               {
                   // damage
                   StatSkill("Hardened Rounds", "+20% damage", {.DamageMult = 1.2}),
                   StatSkill("Hollow Points", "+25% damage", {.DamageMult = 1.25}),
                   StatSkill("Armor Shred", "+35% damage, shreds 2.0 armor/hit",
                             {.DamageMult = 1.35, .ArmorShred = 2}),
                   ModeSkill("Heavy Rounds", "heavy", "Toggle: 2x damage, 0.6x fire rate",
                             {.ModeDamageMult = 2, .ModeFireRateMult = 0.6}),
                   // utility
                   StatSkill("Extended Barrel", "+15% range", {.RangeMult = 1.15}),
                   StatSkill("Long Barrel", "+20% range", {.RangeMult = 1.2}),
                   AbilitySkill("Ricochet", "Shots bounce to 1 enemy", {.ChainCount = 1}),
                   ModeSkill("Spray Pattern", "spray", "Toggle: Piercing spray, hits 3 enemies",
                             {.Pierce = 3}),
                   // speed
                   StatSkill("Oiled Mechanism", "+15% fire rate", {.FireRateMult = 1.15}),
                   StatSkill("Double Feed", "+20% fire rate", {.FireRateMult = 1.2}),
                   StatSkill("Bullet Storm", "+30% fire rate", {.FireRateMult = 1.3}),
                   ModeSkill("Minigun Mode", "minigun", "Toggle: 2x fire rate, ramps up over time",
                             {.ModeFireRateMult = 2}),
                   UltimateSkill("VOLLEY", "Ultimate: 4x Fire Rate for 6s"),
               });
  AddSkillTree(
      "splash", "splash", 60, 1200,
      {
          // damage
          StatSkill("Bigger Boom", "+15% damage", {.DamageMult = 1.15}),
          StatSkill("Enhanced Payload", "+25% damage, shreds 1.0 armor/hit",
                    {.DamageMult = 1.25, .ArmorShred = 1}),
          StatSkill("Cluster Bomb", "+35% damage, +20% splash radius",
                    {.DamageMult = 1.35, .SplashMult = 1.2}),
          ModeSkill("Nuke Mode", "nuke", "Toggle: 2x damage, 2x splash, 0.4x fire rate",
                    {.ModeDamageMult = 2, .ModeFireRateMult = 0.4, .ModeSplashMult = 2}),
          // utility
          StatSkill("Wide Blast", "+20% splash radius", {.SplashMult = 1.2}),
          StatSkill("Massive Radius", "+30% splash radius", {.SplashMult = 1.3}),
          AbilitySkill("Shrapnel", "Enemies in blast take +15% damage", {.DamageMult = 1.15}),
          ModeSkill("Carpet Bomb", "carpet", "Toggle: Triple shot spread pattern, 0.7x damage",
                    {.BurstCount = 3, .ModeDamageMult = 0.7}),
          // speed
          StatSkill("Fast Reload", "+15% fire rate", {.FireRateMult = 1.15}),
          StatSkill("Auto-Loader", "+20% fire rate", {.FireRateMult = 1.2}),
          StatSkill("Rapid Barrage", "+25% fire rate", {.FireRateMult = 1.25}),
          ModeSkill("Artillery Mode", "artillery", "Toggle: +50% range, slower projectiles",
                    {.ProjectileSpeedMult = 0.6, .ModeRangeMult = 1.5}),
          UltimateSkill("SUPER-NOVA", "Ultimate: 2.5x Damage for 6s"),
      });
  AddSkillTree(
      "slowing", "slow", 50, 1000,
      {
          // damage
          StatSkill("Cold Burn", "+20% damage", {.DamageMult = 1.2}),
          StatSkill("Frostbite", "+30% damage", {.DamageMult = 1.3}),
          AbilitySkill("Shatter", "Slowed enemies take +20% damage", {.DamageMult = 1.2}),
          ModeSkill("Absolute Zero", "absolute_zero", "Toggle: 2x slow, 2x damage, 0.5x fire rate",
                    {.ModeDamageMult = 2, .ModeFireRateMult = 0.5, .ModeSlowAmountMult = 2}),
          // utility
          StatSkill("Deep Freeze", "+20% slow strength", {.SlowAmountMult = 1.2}),
          StatSkill("Lingering Cold", "+30% slow duration", {.SlowDurationMult = 1.3}),
          StatSkill("Permafrost", "+40% slow strength, +40% slow duration",
                    {.SlowAmountMult = 1.4, .SlowDurationMult = 1.4}),
          ModeSkill("Freeze Ray", "freeze_ray", "Toggle: Continuous beam that freezes", {}),
          // speed
          StatSkill("Quick Chill", "+15% fire rate", {.FireRateMult = 1.15}),
          StatSkill("Frost Barrage", "+20% fire rate", {.FireRateMult = 1.2}),
          AbilitySkill("Blizzard", "Shots pierce 2 enemies", {.Pierce = 2}),
          ModeSkill("Ice Storm", "ice_storm", "Toggle: AoE slow field around tower", {}),
          UltimateSkill("ZERO-ZONE", "Ultimate: 2x Range for 6s"),
      });
  AddSkillTree(
      "poison", "poison", 55, 1100,
      {
          // damage
          StatSkill("Potent Venom", "+20% poison damage", {.PoisonDamageMult = 1.2}),
          StatSkill("Toxic Brew", "+30% poison damage", {.PoisonDamageMult = 1.3}),
          StatSkill("Corrosive", "+40% poison damage, +20% poison duration",
                    {.PoisonDamageMult = 1.4, .PoisonDurationMult = 1.2}),
          ModeSkill("Plague Mode", "plague", "Toggle: Poison spreads to nearby enemies", {}),
          // utility
          StatSkill("Long Fangs", "+15% range", {.RangeMult = 1.15}),
          StatSkill("Venom Spit", "+20% range", {.RangeMult = 1.2}),
          AbilitySkill("Multi-Target", "Can target poisoned enemies too",
                       {.CanTargetPoisoned = true}),
          ModeSkill("Acid Cloud", "acid_cloud", "Toggle: AoE poison puddle at impact", {}),
          // speed
          StatSkill("Quick Injection", "+15% fire rate", {.FireRateMult = 1.15}),
          StatSkill("Rapid Venom", "+25% fire rate", {.FireRateMult = 1.25}),
          AbilitySkill("Poison Barrage", "Fire 2 shots per attack", {.BurstCount = 2}),
          ModeSkill("Spray Mode", "spray", "Toggle: Rapid weak shots, fast poison application",
                    {.ModeDamageMult = 0.3, .ModeFireRateMult = 2.5}),
          UltimateSkill("BIO-HAZARD", "Ultimate: 3x Damage for 6s"),
      });
  AddSkillTree("sniper", "sniper", 65, 1500,
               {
                   // damage
                   StatSkill("Tungsten Core", "+20% damage", {.DamageMult = 1.2}),
                   StatSkill("Depleted Uranium", "+35% damage, shreds 5.0 armor/hit",
                             {.DamageMult = 1.35, .ArmorShred = 5}),
                   AbilitySkill("Railgun", "Shots pierce all enemies in line", {.Pierce = 99}),
                   ModeSkill("Orbital Strike", "orbital", "Toggle: 5x damage, 0.2x fire rate",
                             {.ModeDamageMult = 5, .ModeFireRateMult = 0.2}),
                   // utility
                   StatSkill("Extended Barrel", "+15% range", {.RangeMult = 1.15}),
                   StatSkill("Sniper Scope", "+20% range", {.RangeMult = 1.2}),
                   AbilitySkill("Headhunter", "30% crit chance (3x damage)",
                                {.CritChance = 0.3, .CritMultiplier = 3}),
                   ModeSkill("Assassination", "assassin",
                             "Toggle: Target lowest HP, execute <15% HP, +20% damage",
                             {.ExecuteThreshold = 0.15, .ModeDamageMult = 1.2}),
                   // speed
                   StatSkill("Quick Aim", "+20% fire rate", {.FireRateMult = 1.2}),
                   StatSkill("Rapid Chamber", "+30% fire rate", {.FireRateMult = 1.3}),
                   StatSkill("Semi-Auto", "+40% fire rate", {.FireRateMult = 1.4}),
                   ModeSkill("Auto-Rifle Mode", "auto_rifle", "Toggle: 3x fire rate, 0.35x damage",
                             {.ModeDamageMult = 0.35, .ModeFireRateMult = 3}),
                   UltimateSkill("DEATH-RAY", "Ultimate: 10x Damage for 6s"),
               });
  AddSkillTree("missile", "missile", 55, 1100,
               {
                   // damage
                   StatSkill("Heavy Warhead", "+20% damage", {.DamageMult = 1.2}),
                   StatSkill("Armor Piercing", "+30% damage, ignores 30% armor",
                             {.DamageMult = 1.3, .ArmorPiercing = 0.3}),
                   AbilitySkill("Cluster Warhead", "Small splash radius (40)", {.SplashMult = 40}),
                   ModeSkill("Devastator", "devastator", "Toggle: 2.5x damage, 0.4x fire rate",
                             {.ModeDamageMult = 2.5, .ModeFireRateMult = 0.4}),
                   // utility
                   StatSkill("Extended Range", "+20% range", {.RangeMult = 1.2}),
                   StatSkill("Advanced Tracking", "+25% range, +30% projectile speed",
                             {.RangeMult = 1.25, .ProjectileSpeedMult = 1.3}),
                   AbilitySkill("Critical Strike", "20% crit chance (2.5x damage)",
                                {.CritChance = 0.2, .CritMultiplier = 2.5}),
                   AbilitySkill("Multi-Lock", "Fire 2 missiles per attack", {.BurstCount = 2}),
                   // speed
                   StatSkill("Quick Load", "+20% fire rate", {.FireRateMult = 1.2}),
                   StatSkill("Auto-Loader", "+30% fire rate", {.FireRateMult = 1.3}),
                   StatSkill("Rapid Salvo", "+40% fire rate", {.FireRateMult = 1.4}),
                   ModeSkill("CIWS Mode", "ciws", "Toggle: 3x fire rate, 0.4x damage",
                             {.ModeDamageMult = 0.4, .ModeFireRateMult = 3}),
                   UltimateSkill("APOCALYPSE", "Ultimate: 2x Range & 2x Fire Rate for 6s"),
               });
  AddSkillTree(
      "tesla", "tesla", 60, 1200,
      {
          // damage
          StatSkill("High Voltage", "+20% damage", {.DamageMult = 1.2}),
          StatSkill("Arc Conductor", "Chains keep 80% damage per hop (was 70%)",
                    {.ChainDamageFalloff = 0.8}),
          AbilitySkill("Forked Lightning", "+2 chain targets (5 total)", {.ChainCount = 5}),
          ModeSkill("Storm Surge", "storm_surge", "Toggle: 2x damage, 0.4x fire rate",
                    {.ModeDamageMult = 2, .ModeFireRateMult = 0.4}),
          // utility
          StatSkill("Extended Field", "+15% range", {.RangeMult = 1.15}),
          AbilitySkill("Precision Arcs", "20% crit chance, 2x crit damage",
                       {.CritChance = 0.2, .CritMultiplier = 2}),
          StatSkill("Ionized Air", "+20% range", {.RangeMult = 1.2}),
          ModeSkill("Tesla Cage", "tesla_cage", "Toggle: Chains slow 30% for 1s, 0.7x damage",
                    {.ModeDamageMult = 0.7}),
          // speed
          StatSkill("Rapid Discharge", "+15% fire rate", {.FireRateMult = 1.15}),
          StatSkill("Overload", "+20% fire rate", {.FireRateMult = 1.2}),
          StatSkill("Electro-Shred", "Shreds 2.0 armor/hit", {.ArmorShred = 2}),
          ModeSkill("Lightning Rod", "lightning_rod", "Toggle: 2x fire rate, half chain count",
                    {.ModeFireRateMult = 2}),
          UltimateSkill("THUNDERSTORM", "Ultimate: 2x chains & 2x damage for 6s"),
      });
  AddSkillTree(
      "gravity", "gravity", 65, 1400,
      {
          // damage
          StatSkill("Dense Core", "+20% damage", {.DamageMult = 1.2}),
          StatSkill("Heavy Mass", "+40px pushback distance", {.PushbackDist = 40}),
          AbilitySkill("Piercing Void", "+2 extra pierce", {.Pierce = 2}),
          ModeSkill("Dense Mass", "dense_mass", "Toggle: 2x damage, 2x pushback, 0.5x fire rate",
                    {.ModeDamageMult = 2, .ModeFireRateMult = 0.5}),
          // utility
          StatSkill("Wide Field", "+15% range", {.RangeMult = 1.15}),
          StatSkill("Stable Singularity", "Slow decays 0.05/s slower (holds longer)",
                    {.SlowDecayRate = -0.05}),
          StatSkill("Enhanced Grip", "+20% range, +20% slow strength",
                    {.RangeMult = 1.2, .SlowAmountMult = 1.2}),
          ModeSkill("Tidal Lock", "tidal_lock", "Toggle: No pushback, 80% slow no decay", {}),
          // speed
          StatSkill("Quick Collapse", "+20% fire rate", {.FireRateMult = 1.2}),
          StatSkill("Intensified Slow", "+25% slow strength", {.SlowAmountMult = 1.25}),
          StatSkill("Extended Slow", "+30% slow duration", {.SlowDurationMult = 1.3}),
          ModeSkill("Rapid Collapse", "rapid_collapse",
                    "Toggle: 2x fire rate, 0.6x damage, faster projectile",
                    {.ProjectileSpeedMult = 1.5, .ModeDamageMult = 0.6, .ModeFireRateMult = 2}),
          UltimateSkill("SINGULARITY",
                        "Ultimate: Mega-projectile, infinite pierce, 80% slow for 4s"),
      });
  AddSkillTree(
      "nexus", "nexus", 65, 1400,
      {
          // damage
          StatSkill("Power Amplifier", "+5% aura damage buff (total +15%)",
                    {.AuraDamageBuff = 0.05}),
          StatSkill("Signal Boost", "+5% aura damage buff (total +20%)", {.AuraDamageBuff = 0.05}),
          AbilitySkill("Critical Resonance", "Buffed towers +5% crit chance",
                       {.CritChance = 0.05, .CritMultiplier = 1.5}),
          ModeSkill("War Cry", "war_cry", "Toggle: 2x buff strength, 0.5x radius",
                    {.ModeRangeMult = 0.5}),
          // utility
          StatSkill("Extended Signal", "+15% range", {.RangeMult = 1.15}),
          StatSkill("Range Amplifier", "+5% aura range buff (total +10%)", {.AuraRangeBuff = 0.05}),
          StatSkill("Broadcast Tower", "+20% range", {.RangeMult = 1.2}),
          ModeSkill("Network Node", "network_node",
                    "Toggle: Relay through other Nexus (1 hop), +10% range buff",
                    {.AuraRangeBuff = 0.1}),
          // speed
          StatSkill("Quick Sync", "+5% aura fire rate buff (total +10%)",
                    {.AuraFireRateBuff = 0.05}),
          StatSkill("Overclock Signal", "+5% aura fire rate buff (total +15%)",
                    {.AuraFireRateBuff = 0.05}),
          AbilitySkill("Charge Accelerator", "Buffed towers gain +25% ultimate charge speed", {}),
          ModeSkill("Tactical Mode", "tactical", "Toggle: Buff 1 nearest tower at 3x strength", {}),
          UltimateSkill("FULL SPECTRUM", "Ultimate: 3x all aura buffs for 6s"),
      });
  AddSkillTree(
      "disruptor", "disrupt", 60, 1200,
      {
          // damage
          StatSkill("Phase Rounds", "+20% damage", {.DamageMult = 1.2}),
          StatSkill("Deep Disrupt", "+2 armor removed per hit (total 5)", {.ArmorReduction = 2}),
          StatSkill("Expose Weakness", "Disrupted enemies take +10% damage (total +20%)",
                    {.DamageAmplify = 0.1}),
          ModeSkill("Annihilation Mark", "annihilation_mark",
                    "Toggle: 3x debuff strength, 0.5x fire rate", {.ModeFireRateMult = 0.5}),
          // utility
          StatSkill("Phase Lens", "+15% range", {.RangeMult = 1.15}),
          StatSkill("Extended Debuff", "+30% debuff duration", {.DebuffDurationMult = 1.3}),
          StatSkill("Shield Breaker", "3x damage to shields (was 2x)", {.ShieldDisruptMult = 3}),
          ModeSkill("Null Zone", "null_zone",
                    "Toggle: AoE debuff field around tower, no projectiles", {}),
          // speed
          StatSkill("Rapid Phase", "+15% fire rate", {.FireRateMult = 1.15}),
          StatSkill("Dual Phase", "+25% fire rate", {.FireRateMult = 1.25}),
          AbilitySkill("Phase Burst", "Fire 2 shots per attack", {.BurstCount = 2}),
          ModeSkill("Suppression Mode", "suppression",
                    "Toggle: 2x fire rate, 0.6x damage, shorter debuffs",
                    {.ModeDamageMult = 0.6, .ModeFireRateMult = 2}),
          UltimateSkill("PHASE SHATTER", "Ultimate: All enemies get full disruption for 6s"),
      });
  AddSkillTree(
      "prism", "prism", 55, 1200,
      {
          // damage
          StatSkill("Focused Lens", "Modified projectiles +15% damage", {.PrismDamageBoost = 0.15}),
          StatSkill("Amplified Refraction", "Modified projectiles +20% damage",
                    {.PrismDamageBoost = 0.2}),
          AbilitySkill("Prismatic Pierce", "Modified projectiles +1 pierce (total +2)",
                       {.PrismPierceBonus = 1}),
          ModeSkill("Shatter Lens", "shatter",
                    "Toggle: modified projectiles split into 2 at 55% damage",
                    {.PrismSplitCount = 2, .PrismSplitDamageMult = 0.55}),
          // utility
          StatSkill("Wide Lens", "+15% range", {.RangeMult = 1.15}),
          StatSkill("Deep Field", "+20% range", {.RangeMult = 1.2}),
          AbilitySkill("Phase Conversion", "Modified projectiles deal 2x shield damage",
                       {.PrismShieldDamageMult = 2}),
          ModeSkill("Chromatic Shift", "chromatic",
                    "Toggle: field cycles pierce/slow/crit every 2s", {}),
          // speed
          StatSkill("Quick Refraction", "Modified projectiles +15% speed",
                    {.PrismSpeedBoost = 0.15}),
          StatSkill("Rapid Lens", "Modified projectiles +25% speed", {.PrismSpeedBoost = 0.25}),
          AbilitySkill("Chain Refraction", "Modified projectiles gain +1 chain bounce",
                       {.PrismChainBonus = 1}),
          ModeSkill("Overcharge Lens", "overcharge_lens",
                    "Toggle: 2x modification, offline 1s after 8 shots", {}),
          UltimateSkill("PRISMATIC STORM", "Ultimate: All projectiles globally modified for 6s"),
      });
  AddSkillTree(
      "tempo", "tempo", 60, 1300,
      {
          // damage
          StatSkill("Power Beat", "+5% pulse cooldown reduction (total 25%)",
                    {.PulseCooldownBonus = 0.05}),
          StatSkill("Heavy Downbeat", "+5% pulse cooldown reduction (total 30%)",
                    {.PulseCooldownBonus = 0.05}),
          StatSkill("Resonant Frequency", "+8% ultimate charge per pulse (total 13%)",
                    {.PulseUltChargeBonus = 0.08}),
          ModeSkill("Crescendo Mode", "crescendo_mode",
                    "Toggle: consecutive pulses stack +10% strength (caps +50%)", {}),
          // utility
          StatSkill("Extended Frequency", "+15% range", {.RangeMult = 1.15}),
          StatSkill("Broadcast Range", "+20% range", {.RangeMult = 1.2}),
          AbilitySkill("Sustained Note", "Pulse lingers 0.5s for late-entering towers", {}),
          ModeSkill("Full Broadcast", "full_broadcast",
                    "Toggle: pulse reaches all towers at 40% effectiveness", {}),
          // speed
          StatSkill("Quick Tempo", "Pulse every 3 beats (was 4)", {.PulseBeatsOverride = 3}),
          StatSkill("Double Time", "Pulse every 2 beats (was 3)", {.PulseBeatsOverride = 2}),
          AbilitySkill("Syncopation", "Half-strength mini-pulse between main pulses", {}),
          ModeSkill("Allegro Mode", "allegro", "Toggle: 2x pulse frequency, 0.65x pulse strength",
                    {}),
          UltimateSkill("CRESCENDO", "Ultimate: All pulses at 3x strength for 6s, +50% ult charge"),
      });
  AddSkillTree(
      "drone", "drone", 60, 1200,
      {
          // damage
          StatSkill("Sharpened Rotors", "+20% drone damage", {.DamageMult = 1.2}),
          StatSkill("Hardened Drones", "+30% drone damage", {.DamageMult = 1.3}),
          AbilitySkill("Swarm Tactics", "+1 drone (4 total)", {.DroneCountBonus = 1}),
          ModeSkill("Virus Protocol", "virus",
                    "Toggle: drones attach to enemies, dealing 60% damage as AoE pulse around host",
                    {.ModeDamageMult = 0.6}),
          // utility
          StatSkill("Extended Patrol", "+15% range", {.RangeMult = 1.15}),
          StatSkill("Target Uplink", "+20% range", {.RangeMult = 1.2}),
          AbilitySkill("Threat Tagging",
                       "Drone attacks mark enemies: +10% damage from all sources for 2s",
                       {.DroneMarkDmgMult = 1.1, .DroneMarkDuration = 2}),
          ModeSkill("Siphon Protocol", "siphon",
                    "Toggle: drone kills heal 1 life, killed enemies grant +50% currency", {}),
          // speed
          StatSkill("Quick Launch", "+20% fire rate", {.FireRateMult = 1.2}),
          StatSkill("Rapid Cycling", "+25% fire rate", {.FireRateMult = 1.25}),
          AbilitySkill("Fifth Drone", "+1 drone (5 total with Swarm Tactics)",
                       {.DroneCountBonus = 1}),
          ModeSkill("Overclock Protocol", "overclock",
                    "Toggle: 2x attack speed, -30% range. Aggressive short-range swarm.",
                    {.ModeRangeMult = 0.7, .ModeFireRateMult = 2}),
          UltimateSkill("DRONE STORM", "Ultimate: Deploy 8 additional drones for 6s"),
      });
  AddSkillTree(
      "sentinel", "sentinel", 65, 1300,
      {
          // damage
          StatSkill("Focused Containment", "+20% damage", {.DamageMult = 1.2}),
          AbilitySkill("Intensifying Lock", "Damage ramps +15%/s while pinning",
                       {.SentinelDamageRamp = 0.15}),
          AbilitySkill("Armor Pierce", "Pin beam ignores 30% armor", {.ArmorPiercing = 0.3}),
          ModeSkill("Refract Mode", "refract", "Toggle: 1s pin, knockback 80px on release",
                    {.SentinelKnockback = 80}),
          // utility
          StatSkill("Wide Aperture", "+15 degree arc width", {.SentinelArcBonus = 0.26}),
          StatSkill("Extended Focus", "+0.5s pin duration", {.SentinelPinDurBonus = 0.5}),
          AbilitySkill("Shatter Release", "AoE burst on pin end (50% damage, 60px)",
                       {.SentinelShatterBurst = true}),
          ModeSkill("Overcharge Beam", "overcharge_beam",
                    "Toggle: no pin, continuous piercing beam sweeps arc", {}),
          // speed
          StatSkill("Quick Reset", "+20% fire rate", {.FireRateMult = 1.2}),
          StatSkill("Rapid Lock", "+15% range", {.RangeMult = 1.15}),
          StatSkill("Piercing Focus", "+20% damage, +10% range",
                    {.DamageMult = 1.2, .RangeMult = 1.1}),
          ModeSkill("Contain Plus", "contain_plus",
                    "Toggle: +1s pin duration, 80% slow 2s after release", {}),
          UltimateSkill("SENTINEL CAGE", "Ultimate: All enemies in arc pinned for 4s"),
      });
}

}  // namespace lq::data
