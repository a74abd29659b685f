#include "internal/scenes/gameplay/mcp_names.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

std::string mcpModeName(GameMode mode) {
  static constexpr std::array<std::string_view, 15> kNames = {
      "campaign", "endless", "daily_trial", "demo",     "custom",     "tutorial",           "gauntlet",
      "multiplayer", "rogue", "maze",     "maze_endless", "synesthesia", "escalation", "tutorial_challenge",
      "hero_showcase"};
  const auto n = static_cast<std::int64_t>(mode);
  if (n >= 0 && n < static_cast<std::int64_t>(kNames.size())) return std::string(kNames[n]);
  return fmt::format("mode_{}", n);
}

std::string mcpStateName(GameState state) {
  static constexpr std::array<std::string_view, 6> kNames = {"playing", "wave_complete", "victory",
                                                             "defeat",  "paused",        "briefing"};
  const auto n = static_cast<std::int64_t>(state);
  if (n >= 0 && n < static_cast<std::int64_t>(kNames.size())) return std::string(kNames[n]);
  return fmt::format("state_{}", n);
}

}  // namespace lq::gameplay
