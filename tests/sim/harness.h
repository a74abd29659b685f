// The headless encounter harness: a stage entered with the null services the
// scene accepts (no save manager, so nothing waits for a showcase or a
// briefing), a forced seed and worker count, stepped with the automation's
// own tick, its script's actions run between ticks through the automation's
// operations. It prints what a golden file can pin (actions and their
// answers, digests at checkpoints, the result) and, on lines of their own
// starting with "timing", the cost of a tick.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "internal/data/difficulty.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::sim {

struct StageOptions {
  std::int64_t level = 1;
  data::DifficultyTier difficulty = data::DifficultyTier::Normal;
  std::int64_t seed = 1;
  std::int64_t workers = 1;
  bool forcePooled = false;             // the workers take every step, whatever the load
  std::optional<std::int64_t> currency;  // the automation's currency override
  bool perfTest = false;                 // a test run: no roster or tutorial gates
  std::int64_t tickLimit = 60 * 60 * 30;
  std::int64_t checkpointEvery = 600;
};

class Harness;

// Called before every tick with the tick about to run (0 before the first);
// acts only through the harness's automation calls.
using Script = std::function<void(Harness&, std::int64_t tick)>;

class Harness {
 public:
  Harness(std::FILE* out, StageOptions options);
  ~Harness();

  // Runs until the encounter's end screen (or the tick limit), then prints
  // the result. Answers false when an invariant broke.
  bool Run(const Script& script);

  // Calls one automation operation and prints it with its answer.
  void Act(std::string_view call, const base::Result<std::string>& answer);

  gameplay::Scene& scene() { return *scene_; }
  std::int64_t tick() const { return tick_; }

 private:
  void step();
  void checkpoint();
  void printTiming(std::int64_t firstTick);
  void printResult();

  std::FILE* out_;
  StageOptions options_;
  std::unique_ptr<gameplay::Scene> scene_;
  std::int64_t tick_ = 0;
  std::int64_t startingLives_ = 0;
  std::uint64_t allocations_ = 0;
  std::int64_t breaches_ = 0;
  bool invariantHeld_ = true;
  std::int64_t victoryTick_ = -1;  // the tick that recorded the victory
  std::int64_t endTick_ = -1;      // the tick the end screen came up
  std::vector<double> spanMicros_;  // tick costs of the running checkpoint span
};

}  // namespace lq::sim
