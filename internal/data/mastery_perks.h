// Mastery perks: permanent purchases paid with mastery stars, each switching
// on one rule in every encounter. The records carry no effect values; what
// each perk does is keyed by its identifier where the perks are folded.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "internal/data/id_table.h"

namespace lq::data {

using MasteryPerkID = std::string;
using MasteryPerkCategory = std::string;

struct MasteryPerkDef {
  MasteryPerkID ID;
  MasteryPerkCategory Category;
  std::string Name;
  std::string Description;
  std::int64_t Cost = 0;  // mastery stars
  MasteryPerkID Prerequisite;
};

// The categories in the order the mastery page shows them.
inline constexpr std::array<std::string_view, 6> MasteryCategoryOrder = {
    "economy", "combat", "synergy", "xp", "aria", "defense"};

// The 16 perks by identifier. Empty until start-up registers them.
const IDTable<MasteryPerkDef>& MasteryPerks();

// The perk with this identifier, or nullptr.
const MasteryPerkDef* GetMasteryPerk(std::string_view id);

// Heading of each category, such as "TOWER XP" for "xp".
const std::map<MasteryPerkCategory, std::string, std::less<>>& MasteryCategoryNames();

// The perks of one category in page order; empty for any other string.
std::span<const MasteryPerkDef* const> GetMasteryPerksByCategory(std::string_view category);

// Enters the perks, then the category headings and per-category lists built
// from them. Start-up calls it once.
void RegisterMasteryPerks();

}  // namespace lq::data
