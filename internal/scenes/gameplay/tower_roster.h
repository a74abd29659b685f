// The hotkeys over the build roster: H for its hero, 1 to 8 for its first
// eight regular entries and Ctrl+1 to 8 for the next eight.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "internal/data/types.h"
#include "internal/scenes/gameplay/input_frame.h"

namespace lq::gameplay {

// A type with a hero entry in the tower table; unknown types are regular.
bool isHeroType(std::string_view id);

// The entry's position among the roster's regular entries; not ok outside
// the roster and for a hero.
std::pair<std::int64_t, bool> towerRegularOrdinalForIndex(std::span<const data::TowerID> roster,
                                                          std::int64_t index);

// "H", "1".."8", "C1".."C8", or empty.
std::string towerHotkeyLabelForIndex(std::span<const data::TowerID> roster, std::int64_t index);

// The roster index this tick's hotkey addresses, and whether there is one.
std::pair<std::int64_t, bool> towerHotkeyPressedIndex(std::span<const data::TowerID> roster,
                                                      const TowerHotkeys& keys);

}  // namespace lq::gameplay
