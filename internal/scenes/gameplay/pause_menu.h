// The pause menu's state and its root list: six items with fixed ids whose
// labels follow the mode, the rows each screen class and mode shows, and the
// surface state of a row. The menu's behaviour lives on the scene
// (pause_menu.cpp); these are the plain tables it reads.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/color.h"
#include "internal/scenes/gameplay/game_mode.h"
#include "internal/scenes/gameplay/pause_layout.h"

namespace lq::gameplay {

// Root item ids.
inline constexpr std::int64_t kPauseResume = 0;
inline constexpr std::int64_t kPauseSettings = 1;
inline constexpr std::int64_t kPauseStats = 2;
inline constexpr std::int64_t kPauseControls = 3;
inline constexpr std::int64_t kPauseRestart = 4;
inline constexpr std::int64_t kPauseLeave = 5;
inline constexpr std::int64_t kPauseItemCount = 6;

struct pauseState {
  bool keyboardHints = false;  // the last input came from keyboard or mouse
  pauseScrollState scroll;     // the shown list page's scroll
  bool open = false;
  bool settings = false;
  bool statsOpen = false;
  bool statsDirect = false;  // opened by its key, not from the list
  bool controlsOpen = false;
  bool controlsDirect = false;
  // Root list: the selected item id; settings page: 0 (its only entry is BACK).
  std::int64_t selected = 0;
  double anim = 0;  // opening progress 0..1; the fade restarts only from closed
};

// The item's label in this mode (its colour stays with the id).
std::string_view pauseMenuItemLabel(GameMode mode, std::int64_t item);
engine::RGBA pauseMenuItemColour(std::int64_t item);
std::string_view pauseMenuTitle(GameMode mode);

// The rows shown: versus has RESUME and LEAVE only, phones no CONTROLS.
std::int64_t pauseMenuRootVisibleCount(GameMode mode, bool phone);
// The item of a row, or -1.
std::int64_t pauseMenuRootVisibleItemAt(GameMode mode, bool phone, std::int64_t row);
// The row of an item, or -1 when it has none.
std::int64_t pauseMenuRootVisibleIndexOf(GameMode mode, bool phone, std::int64_t item);

// The toolkit's surface state of a row: pressed while hovered with the
// button held, else focused when selected, else hover when hovered.
std::uint8_t pauseMenuSurfaceState(bool selected, bool hovered, bool buttonHeld);

// Every label and title the menu draws, for preparing their text.
void prewarmPauseMenuText();

}  // namespace lq::gameplay
