// The names the developer automation gives an encounter's mode and state.
#pragma once

#include <string>

#include "internal/scenes/gameplay/game_mode.h"

namespace lq::gameplay {

enum class GameState : std::int64_t;

// "campaign", "endless", ...; "mode_%d" for a mode without a name.
std::string mcpModeName(GameMode mode);
// "playing", "wave_complete", "victory", ...; "state_%d" otherwise.
std::string mcpStateName(GameState state);

}  // namespace lq::gameplay
