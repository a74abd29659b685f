// Level themes: the character of each generated campaign level from 16 to 75
// (which factions its waves may draw from, how many factions one wave may mix,
// and the signature groups injected into chosen waves), and the filters
// through which the wave generators apply a theme. Pure functions over
// constant tables; every list a theme hands out views those tables.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "internal/data/factions.h"

namespace lq::data {

// One of the ten base themes, 1 to 10.
using LevelThemeID = std::int64_t;

struct LevelThemeDef {
  LevelThemeID ID = 0;  // a per-level variant keeps the ID of its base
  std::string_view Name;
  std::span<const FactionID> AllowedFactions;
  std::int64_t MaxFactionMix = 0;            // 1 to 3 factions per wave
  std::span<const EnemyList> SignatureGroups;  // only per-level variants carry groups
};

// The theme of a generated level. Levels below 16 are never themed by the
// campaign; they get the first base theme, "Ground Pressure".
LevelThemeDef LevelThemeForLevel(std::int64_t level);

// The "Air Supremacy" variant of levels 29, 42, 55 and 68 (a copy of theme 8
// with its own name, factions, mix and groups).
LevelThemeDef mostlyAirThemeForLevel(std::int64_t level);

// The band-cycle theme of a level that no override covers, without groups.
LevelThemeDef themeFromCycle(std::int64_t level);

bool themeAllowsFaction(const LevelThemeDef& theme, FactionID faction);

// Introduced by the level, in a faction, and that faction allowed.
bool themeAllowsEnemy(std::int64_t level, std::string_view enemy, const LevelThemeDef& theme);

// The non-support enemy kinds the theme allows at the level, canonical order.
std::vector<std::string_view> themedEnemyPool(std::int64_t level, const LevelThemeDef& theme);

// "commander", "warden", "mender", each when the theme allows it.
std::vector<std::string_view> themeSupportChoices(std::int64_t level, const LevelThemeDef& theme);

// Zero, one or two distinct support enemies for a wave, drawn from their own
// generator when there is a choice.
std::vector<std::string_view> themedSupportPair(std::int64_t level, std::int64_t wave,
                                                const LevelThemeDef& theme);

// Whether the faction has a non-support Primary member, or any Secondary
// member, that the theme allows at the level.
bool factionHasThemeWaveRoster(std::int64_t level, FactionID faction, const LevelThemeDef& theme);

// AvailableFactions of the level that the theme allows and can field.
std::vector<FactionID> themedAvailableFactions(std::int64_t level, const LevelThemeDef& theme);

// The three support enemy kinds, which the generators place behind escorts.
bool isSupportEnemy(std::string_view enemy);

}  // namespace lq::data
