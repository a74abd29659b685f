#include "internal/data/heroes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/strings.h"

namespace lq::data {

namespace {

constexpr std::array<std::string_view, 5> kHeroOrder = {
    "hero_overture", "hero_adagio", "hero_staccato", "hero_crescendo", "hero_cacophony"};

IDTable<HeroDef>& MutableHeroes() {
  static IDTable<HeroDef> table;
  return table;
}

}  // namespace

const IDTable<HeroDef>& Heroes() { return MutableHeroes(); }

const HeroDef* GetHero(std::string_view id) { return Heroes().Find(id); }

void RegisterHeroes() {
  HeroDef heroes[] = {
      {.ID = "hero_overture",
       .Title = "The Conductor",
       .Lore = "Leads the assault with relentless momentum. The longer the fight, the louder the "
               "performance.",
       .ArchetypeLink = "OVERTURE",
       .UniqueMechanic =
           "Momentum: orbiting projectiles auto-launch at enemies in range. Kills build momentum — "
           "increasing damage, fire rate, and bounce range. Momentum decays between waves.",
       .Level5Perk = "ENCORE — +2 orbit slots (6 total). Momentum decay halved during combat.",
       .Level10Perk = "STANDING OVATION — +2 orbit slots (8 total). Nearby tower kills grant +5 "
                      "momentum instead of +3.",
       .Level15Perk =
           "SUSTAINED PERFORMANCE — Momentum never drops below 20. Each orbital launch sends a "
           "resonant shockwave from the tower: 40% of projectile damage in a 100px radius.",
       .Level20Perk = "GRAND FINALE — At 80+ momentum, every 5th launched projectile is a "
                      "crescendo shot: 3x damage, full AoE, pierces all enemies."},
      {.ID = "hero_adagio",
       .Title = "The Glacier",
       .Lore = "Slows the tempo of battle, freezing enemies in their tracks.",
       .ArchetypeLink = "ADAGIO",
       .UniqueMechanic = "Permafrost: enemies hit accumulate frost stacks. At 5 stacks they are "
                         "frozen solid for 2s. Frozen enemies shatter on death, spreading frost.",
       .Level5Perk = "DEEP FROST — Frost stacks reduce enemy speed by 5% each (stacks with main "
                     "slow). Frozen duration increased to 3s.",
       .Level10Perk = "GLACIAL PRISON — Frozen enemies shatter on death dealing 15% of their max "
                      "HP as AoE damage. Shatter spreads 3 frost stacks instead of 2.",
       .Level15Perk = "PERMAFROST FIELD — Passively applies 1 frost stack every 2s to all enemies "
                      "within range. Frozen enemies take +25% damage from all sources.",
       .Level20Perk = "ABSOLUTE ZERO — Freeze threshold reduced from 5 to 4 stacks. Frozen enemies "
                      "cannot be healed or shielded. Shatter radius doubled to 160px."},
      {.ID = "hero_staccato",
       .Title = "The Sharpshooter",
       .Lore = "Nothing escapes the scope. Nothing moves unseen.",
       .ArchetypeLink = "STACCATO",
       .UniqueMechanic = "Overwatch Suppression: enemies in range are suppressed — slowed 15% and "
                         "taking damage over time. Shots deal +20% damage for each suppressed "
                         "enemy. Gets stronger the more enemies are in range.",
       .Level5Perk =
           "HEAVY SUPPRESSION — Suppression slow increased to 25%. Suppression damage doubled.",
       .Level10Perk = "KILL ZONE — Shot bonus increased to +30% per enemy. Suppressed enemies take "
                      "+10% damage from all sources.",
       .Level15Perk = "OVERWATCH ELITE — Kills while 5+ enemies are suppressed grant a burst shot "
                      "that hits a second target. +1 pierce with 5+ suppressed.",
       .Level20Perk = "TOTAL DOMINANCE — Overwatch range extended 25%. Suppression slow 35%. +40% "
                      "per enemy. Shots pierce all enemies when 5+ are suppressed."},
      {.ID = "hero_crescendo",
       .Title = "The Amplifier",
       .Lore = "Strengthens allies, turning a modest defense into an unstoppable crescendo.",
       .ArchetypeLink = "CRESCENDO",
       .UniqueMechanic = "Rhythm Pulse: emits a damage pulse every 2s that hits ALL enemies in "
                         "range. Each pulse permanently grows stronger (+2 damage). Nearby towers "
                         "are buffed +10% damage and fire rate for 2s after each pulse.",
       .Level5Perk = "ACCELERANDO — Pulse frequency increased to every 1.5s. Tower buff strength "
                     "increased to +15%.",
       .Level10Perk = "FORTISSIMO — Pulse damage growth increased to +3 per pulse. Wave clears "
                      "grant +5 bonus pulse damage.",
       .Level15Perk = "FORTE — Every 5th pulse is a forte (double damage, 20% slow for 1s). Nearby "
                      "towers gain permanent +2% damage per forte.",
       .Level20Perk = "SYMPHONY — Pulse frequency 1.0s. Forte every 3rd pulse. Growth +5 per "
                      "pulse. Tower buff +20%."},
      {.ID = "hero_cacophony",
       .Title = "The Maelstrom",
       .Lore = "Chaos incarnate. Unleashes unpredictable destruction across the battlefield.",
       .ArchetypeLink = "CACOPHONY",
       .UniqueMechanic = "Chaos Field: every 1.5s, a random effect triggers on all enemies in "
                         "range — damage burst, slow, poison, armor strip, or shield shatter.",
       .Level5Perk = "VOLATILE FIELD — Chaos pulse frequency increased to every 1.0s. Damage burst "
                     "increased to 8% max HP.",
       .Level10Perk = "TOTAL ENTROPY — Each chaos pulse triggers 2 random effects instead of 1. "
                      "All effect values increased by 30%.",
       .Level15Perk = "FEEDBACK LOOP — Enemies killed during a chaos pulse trigger an additional "
                      "mini-pulse at their position (50% effect values, 80px radius).",
       .Level20Perk =
           "SINGULARITY — Chaos field radius increased to 200px. Pulses trigger 3 effects. New "
           "effect added: 'Gravity Pull' drags enemies 30px toward the Maelstrom."},
  };
  for (HeroDef& def : heroes) MutableHeroes().Add(std::move(def), "hero");
}

std::vector<TowerID> AllHeroIDs() { return {kHeroOrder.begin(), kHeroOrder.end()}; }

std::int64_t HeroXPForLevel(std::int64_t level) {
  if (level <= 1) return 0;
  const std::int64_t l = std::min(level, MaxHeroLevel);
  return 100 * l * l;
}

std::int64_t HeroLevelFromXP(std::int64_t xp) {
  if (xp <= 0) return 1;
  // The root is taken in double precision; it is at most about 3e7 for any
  // 64-bit total, so the conversion back to an integer is always defined.
  const double root = std::floor(std::sqrt(static_cast<double>(xp) / 100.0));
  return std::clamp(static_cast<std::int64_t>(root), std::int64_t{1}, MaxHeroLevel);
}

HeroPerkParts SplitHeroPerk(std::string_view perk) {
  for (std::string_view separator : {std::string_view(" \u2014 "), std::string_view(" - ")}) {
    if (auto at = perk.find(separator); at != std::string_view::npos) {
      return {base::TrimSpace(perk.substr(0, at)), base::TrimSpace(perk.substr(at + separator.size()))};
    }
  }
  return {base::TrimSpace(perk), {}};
}

}  // namespace lq::data
