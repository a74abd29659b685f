#include <array>

#include "internal/scenes/gameplay/pause_menu.h"
#include "internal/ui/prepared_text.h"

namespace lq::gameplay {
namespace {

constexpr std::array<std::string_view, kPauseItemCount> kLabels = {"RESUME",   "SETTINGS",      "STATS",
                                                                   "CONTROLS", "RESTART LEVEL", "STAGE SELECT"};
constexpr std::array<engine::RGBA, kPauseItemCount> kColours = {{{0, 255, 100, 255},
                                                                 {0, 255, 255, 255},
                                                                 {255, 255, 0, 255},
                                                                 {180, 80, 255, 255},
                                                                 {255, 150, 0, 255},
                                                                 {255, 50, 50, 255}}};

// Rows of the phone list: CONTROLS has none.
constexpr std::array<std::int64_t, 5> kPhoneRows = {kPauseResume, kPauseSettings, kPauseStats, kPauseRestart,
                                                    kPauseLeave};
constexpr std::array<std::int64_t, 2> kVersusRows = {kPauseResume, kPauseLeave};

std::string_view leaveLabel(GameMode mode) {
  switch (mode) {
    case GameMode::Custom:
      return "MAP EDITOR";
    case GameMode::Tutorial:
      return "SKIP TUTORIAL";
    case GameMode::Rogue:
      return "ABANDON RUN";
    case GameMode::HeroShowcase:
      return "SKIP INTRO";
    case GameMode::Versus:
      return "LEAVE MATCH";
    default:
      return kLabels[kPauseLeave];
  }
}

}  // namespace

std::string_view pauseMenuItemLabel(GameMode mode, std::int64_t item) {
  if (item < 0 || item >= kPauseItemCount) return {};
  if (item == kPauseLeave) return leaveLabel(mode);
  if (item == kPauseResume && mode == GameMode::Versus) return "RETURN TO MATCH";
  return kLabels[static_cast<std::size_t>(item)];
}

engine::RGBA pauseMenuItemColour(std::int64_t item) {
  if (item < 0 || item >= kPauseItemCount) return {};
  return kColours[static_cast<std::size_t>(item)];
}

std::string_view pauseMenuTitle(GameMode mode) { return mode == GameMode::Versus ? "VERSUS // MATCH MENU" : "MENU"; }

std::int64_t pauseMenuRootVisibleCount(GameMode mode, bool phone) {
  if (mode == GameMode::Versus) return static_cast<std::int64_t>(kVersusRows.size());
  if (phone) return static_cast<std::int64_t>(kPhoneRows.size());
  return kPauseItemCount;
}

std::int64_t pauseMenuRootVisibleItemAt(GameMode mode, bool phone, std::int64_t row) {
  if (row < 0 || row >= pauseMenuRootVisibleCount(mode, phone)) return -1;
  const auto r = static_cast<std::size_t>(row);
  if (mode == GameMode::Versus) return kVersusRows[r];
  if (phone) return kPhoneRows[r];
  return row;
}

std::int64_t pauseMenuRootVisibleIndexOf(GameMode mode, bool phone, std::int64_t item) {
  for (std::int64_t row = 0, n = pauseMenuRootVisibleCount(mode, phone); row < n; ++row) {
    if (pauseMenuRootVisibleItemAt(mode, phone, row) == item) return row;
  }
  return -1;
}

std::uint8_t pauseMenuSurfaceState(bool selected, bool hovered, bool buttonHeld) {
  if (hovered && buttonHeld) return 3;
  if (selected) return 2;
  return hovered ? 1 : 0;
}

void prewarmPauseMenuText() {
  ui::PrewarmUIText("MENU", 20);
  ui::PrewarmUIText("VERSUS // MATCH MENU", 20);
  for (std::string_view label :
       {"RESUME", "SETTINGS", "STATS", "CONTROLS", "RESTART LEVEL", "STAGE SELECT", "RETURN TO MATCH", "LEAVE MATCH",
        "ABANDON RUN", "SKIP TUTORIAL", "SKIP INTRO", "MAP EDITOR"}) {
    ui::PrewarmTronText(label, 14);
  }
}

}  // namespace lq::gameplay
