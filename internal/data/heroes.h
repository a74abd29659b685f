// The five hero towers' descriptive records (title, lore, the name the story
// uses for them, their signature mechanic and level perks), the fixed hero
// order and the curve between hero XP and hero level. Their combat records
// live in the tower table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "internal/data/id_table.h"
#include "internal/data/types.h"

namespace lq::data {

struct HeroDef {
  TowerID ID;
  std::string Title;  // "The Conductor"
  std::string Lore;
  std::string ArchetypeLink;  // upper-case name the story texts use, "OVERTURE"
  std::string UniqueMechanic;
  // Perk texts read "TITLE — body".
  std::string Level5Perk;
  std::string Level10Perk;
  std::string Level15Perk;
  std::string Level20Perk;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("Title", self.Title);
    f("Lore", self.Lore);
    f("ArchetypeLink", self.ArchetypeLink);
    f("UniqueMechanic", self.UniqueMechanic);
    f("Level5Perk", self.Level5Perk);
    f("Level10Perk", self.Level10Perk);
    f("Level15Perk", self.Level15Perk);
    f("Level20Perk", self.Level20Perk);
  }
};

// The five heroes by tower identifier. Empty until start-up registers them.
const IDTable<HeroDef>& Heroes();

// The hero with this tower identifier, or nullptr for any other tower.
const HeroDef* GetHero(std::string_view id);

// Enters the five hero records. Start-up calls it once.
void RegisterHeroes();

// The five hero identifiers in the fixed hero order; a new list each call.
std::vector<TowerID> AllHeroIDs();

// Highest hero level.
inline constexpr std::int64_t MaxHeroLevel = 20;

// Total hero XP at which a level is reached: 100 × L² for L from 2 to 20
// (levels above 20 count as 20), 0 for level 1 and below.
std::int64_t HeroXPForLevel(std::int64_t level);

// Hero level for an XP total, from 1 to 20.
std::int64_t HeroLevelFromXP(std::int64_t xp);

// A perk text split into its title and body, both trimmed.
struct HeroPerkParts {
  std::string_view Title;
  std::string_view Body;
};

// Splits at the first " — ", failing that at the first " - "; a text with
// neither is all title and no body. The parts view the given text.
HeroPerkParts SplitHeroPerk(std::string_view perk);

}  // namespace lq::data
