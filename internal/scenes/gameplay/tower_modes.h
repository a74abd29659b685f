// A tower's alternate firing modes and their names. Skills, loadouts, saves
// and the roguelike roster name a mode by its text; the tower holds its index.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace lq::gameplay {

// Index into the mode-name table; 0 is the standard mode.
enum class TowerMode : std::int64_t {};

inline constexpr std::int64_t kTowerModeCount = 59;

// The mode's name; the standard mode and any value outside the table give "".
std::string_view String(TowerMode mode);

// The mode of a name and whether the table holds the name. "overclock" names
// two modes, and the later one (42) wins; "" is the standard mode; an unknown
// name gives the standard mode and false.
std::pair<TowerMode, bool> ParseTowerMode(std::string_view name);

}  // namespace lq::gameplay
