// The gameplay package's read-only tables, built once at start-up after the
// content catalogue: labels that drawing would otherwise format every frame,
// lookups over the catalogue and a colour ramp. During an encounter the HUD,
// the pause menu, the end screen and the briefing only pick a ready text.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/color.h"

namespace lq::data {
struct SynergyDef;
}

namespace lq::gameplay {

// The sixteen special enemy kinds in the order their alerts stack and their
// roster icons line up.
inline constexpr std::array<std::string_view, 16> supportAlertEnemyIDs = {
    "boss",  "flying",  "harrier", "commander", "warden", "mender",  "carrier", "relay",
    "shade", "phantom", "mirage",  "corruptor", "leech",  "bulwark", "hive",    "bomber"};

inline constexpr std::int64_t kMaxRogueHeat = 30;

// What the tables are sized from; Init takes it from the catalogue.
struct packageTableCounts {
  std::size_t enemyDefs = 0;
  std::size_t levelLayouts = 0;
  std::size_t mazeMaps = 0;
};

// Builds every table; later calls do nothing. Call after data::Init().
void Init();
// Builds them again from the given counts and the catalogue (tests).
void buildPackageTables(const packageTableCounts& counts);

// Position 0-15 in supportAlertEnemyIDs, or -1.
std::int64_t supportAlertOrder(std::string_view enemyID);
// "Counter: " and the kind's roster counter; empty for kinds without one.
std::string_view threatCounterHint(std::string_view enemyID);
// The display name in lower case, or the ID when the name is empty or the
// kind unknown.
std::string_view wavePreviewEnemySortName(std::string_view enemyID);
// "+n" for 1 ≤ n ≤ the enemy definitions, "" for 0, "+?" beyond.
std::string_view threatOverflowLabel(std::int64_t n);
std::span<const std::string> threatOverflowLabels();
// "STAGE n" and "MAZE n"; entry 0 and indices out of range are empty.
std::string_view stageLabel(std::int64_t n);
std::span<const std::string> stageLabels();
std::string_view mazeLabel(std::int64_t n);
std::span<const std::string> mazeLabels();
// "n%" for 0 to 100, clamped.
std::string_view percentLabel(std::int64_t n);
// "HEAT n/30" and "HEAT n/30 // TIER", the heat clamped to 0..30.
std::string_view rogueHeatLabel(std::int64_t heat);
std::string_view rogueHeatTierLabel(std::int64_t heat);
// The heat's tier 0-6 and its word.
std::int64_t rogueHeatTier(std::int64_t heat);
std::string_view rogueHeatTierWord(std::int64_t heat);
// Band 0-15 of the briefing's equalizer: red falling, green rising.
engine::RGBA equalizerColor(std::int64_t band);
// The effect lines of the catalogue's synergy at this index (table order);
// empty for an index beyond the table.
std::span<const std::string> synergyEffectLines(std::size_t defIndex);
// The catalogue's synergy at this index under its plus name ("THERMAL
// CASCADE+"), as its plus form is announced; nullptr beyond the table.
const data::SynergyDef* synergyPlusAnnouncement(std::size_t defIndex);
// A tower name with one to four stars for level indices 0 to 3 (clamped);
// the bare name for a name the catalogue does not hold.
std::string_view towerLevelName(std::string_view towerName, std::int64_t level);

}  // namespace lq::gameplay
