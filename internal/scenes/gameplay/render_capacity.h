// What the battlefield renderer reserves before an encounter's first frame,
// so that its frames allocate nothing: the engine's command-queue budget and
// the application's draw scratch, both linear in the capacity plan.
#pragma once

#include <cstdint>

#include "internal/scenes/gameplay/capacity_plan.h"

namespace lq::gameplay {

struct RenderBudget {
  std::int64_t Vertices = 0;
  std::int64_t Indices = 0;
  std::int64_t DrawRegions = 0;
  std::int64_t UniformWords = 0;
  std::int64_t DrawScratch = 0;

  friend bool operator==(const RenderBudget&, const RenderBudget&) = default;
};

// Negative plan numbers count as 0.
RenderBudget renderCapacityForEncounter(const EncounterCapacityPlan& plan);

// The application object's gameplay draw scratch, when the scene's owner
// offers it: room for a batch of `vertices` and for the uniform block of one
// draw with any of the game's shaders (`uniformWords`).
class GameplayDrawScratchPreparer {
 public:
  virtual ~GameplayDrawScratchPreparer() = default;
  virtual void PrepareGameplayDrawScratch(std::int64_t vertices, std::int64_t uniformWords) = 0;
};

}  // namespace lq::gameplay
