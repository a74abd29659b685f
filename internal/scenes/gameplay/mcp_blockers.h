// The moments of an encounter that wait for the player (a transmission, a
// choice, a cinematic, the end screen, the pause menu), as the developer
// automation lists them: a frozen, stepped run produces no device input, so
// an agent must be told what stands and how to get past it.
#pragma once

#include <string_view>
#include <vector>

namespace lq::gameplay {

struct mcpBlocker {
  std::string_view id;
  std::string_view kind;
  bool sim_blocking = false;
  std::vector<std::string_view> choices;
  std::string_view hint;
};

}  // namespace lq::gameplay
