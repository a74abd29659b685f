// The kinds of encounter one gameplay scene can run.
#pragma once

#include <cstdint>

namespace lq::gameplay {

enum class GameMode : std::int64_t {
  Normal = 0,
  Endless = 1,
  Daily = 2,
  Demo = 3,
  Custom = 4,
  Tutorial = 5,
  Gauntlet = 6,
  Coop = 7,
  Rogue = 8,
  Maze = 9,
  MazeEndless = 10,  // never stored: folded into Maze and the maze's endless flag
  Synesthesia = 11,
  Escalation = 12,
  TutorialChallenge = 13,
  HeroShowcase = 14,
  Versus = 16,
};

}  // namespace lq::gameplay
