#include "tests/sim/harness.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "base/testing/alloc_counter.h"
#include "internal/scenes/gameplay/encounter_end.h"
#include "internal/scenes/gameplay/mcp_names.h"

namespace lq::sim {
namespace {

constexpr double kTick = 1.0 / 60;

std::int64_t countEvents(const gameplay::Scene& s, std::string_view kind) {
  std::int64_t n = 0;
  for (std::size_t i = 0; i < s.mcpEvents.size(); ++i) n += s.mcpEvents[i].Kind == kind;
  return n;
}

}  // namespace

Harness::Harness(std::FILE* out, StageOptions options) : out_(out), options_(options) {
  scene_ = std::make_unique<gameplay::Scene>();
  gameplay::Scene& s = *scene_;
  s.SetLevel(options_.level);
  s.SetDifficulty(static_cast<std::int64_t>(options_.difficulty));
  s.mcpForcedSeed = options_.seed;
  s.mcpCurrencyOverride = options_.currency;
  s.forcedWorkerSlots = options_.workers;
  s.OnEnter();
  s.devConsolePerfTest = options_.perfTest;
  if (options_.forcePooled) s.combat.forcePooledSteps(true);
  startingLives_ = s.startingLives;
  spanMicros_.reserve(static_cast<std::size_t>(options_.checkpointEvery));
  fmt::print(out_, "stage level={} difficulty={} seed={} lives={} currency={} waves={}\n", options_.level,
             static_cast<std::int64_t>(options_.difficulty), options_.seed, s.lives, s.currency, s.waves.size());
}

Harness::~Harness() { scene_->OnExit(); }

void Harness::Act(std::string_view call, const base::Result<std::string>& answer) {
  if (answer) {
    fmt::print(out_, "tick {} {} -> {}\n", tick_, call, *answer);
  } else {
    fmt::print(out_, "tick {} {} -> refused: {}\n", tick_, call, answer.error().Text());
  }
}

// One stepped tick, timed and watched for allocations; nothing else runs in
// the measured window.
void Harness::step() {
  gameplay::Scene& s = *scene_;
  const bool wasRecorded = s.endScreen.victoryDelayTimer > 0;
  const auto start = std::chrono::steady_clock::now();
  base::testing::AllocationProbe probe;
  s.mcpAdvanceTick(kTick);
  const std::uint64_t allocated = probe.Count();
  const auto end = std::chrono::steady_clock::now();
  ++tick_;
  if (s.capacityFrozen) allocations_ += allocated;
  breaches_ = s.capacityFreeze.breaches;
  spanMicros_.push_back(std::chrono::duration<double, std::micro>(end - start).count());

  if (!wasRecorded && s.endScreen.victoryDelayTimer > 0 && victoryTick_ < 0) victoryTick_ = tick_;
  if (endTick_ < 0 && (s.state == gameplay::GameState::Victory || s.state == gameplay::GameState::Defeat)) {
    endTick_ = tick_;
  }
  const std::int64_t expected = std::max<std::int64_t>(0, startingLives_ - s.matchStats.livesLost);
  if (s.lives != expected && invariantHeld_) {
    invariantHeld_ = false;
    fmt::print(out_, "tick {} INVARIANT lives {} != max(0, {} - {} core reaches)\n", tick_, s.lives, startingLives_,
               s.matchStats.livesLost);
  }
}

void Harness::checkpoint() {
  gameplay::Scene& s = *scene_;
  fmt::print(out_, "tick {} digest {} state={} wave={}/{} lives={} currency={} score={} enemies={} towers={}\n",
             tick_, s.MCPStateDigest(), gameplay::mcpStateName(s.state), s.waveMgr.number, s.waves.size(), s.lives,
             s.currency, s.score, s.enemies.size(), s.combat.towers.size());
  printTiming(tick_ - static_cast<std::int64_t>(spanMicros_.size()) + 1);
}

// Per span: mean, 99th percentile and slowest tick in microseconds.
void Harness::printTiming(std::int64_t firstTick) {
  if (spanMicros_.empty()) return;
  double sum = 0;
  for (double v : spanMicros_) sum += v;
  std::sort(spanMicros_.begin(), spanMicros_.end());
  const std::size_t p99 = std::min(spanMicros_.size() - 1, (spanMicros_.size() * 99 + 99) / 100 - 1);
  fmt::print(out_, "timing ticks {}-{} mean {:.1f}us p99 {:.1f}us max {:.1f}us workers {}\n", firstTick, tick_,
             sum / static_cast<double>(spanMicros_.size()), spanMicros_[p99], spanMicros_.back(), options_.workers);
  spanMicros_.clear();
}

bool Harness::Run(const Script& script) {
  gameplay::Scene& s = *scene_;
  while (tick_ < options_.tickLimit && endTick_ < 0) {
    if (script) script(*this, tick_);
    step();
    if (tick_ % options_.checkpointEvery == 0) checkpoint();
  }
  if (tick_ % options_.checkpointEvery != 0) checkpoint();
  printResult();
  return invariantHeld_ && (s.capacityFrozen ? allocations_ == 0 : true) && breaches_ == 0;
}

void Harness::printResult() {
  gameplay::Scene& s = *scene_;
  if (endTick_ >= 0) {
    fmt::print(out_, "result {} at tick {}; victory events {}, defeat events {}\n", gameplay::mcpStateName(s.state),
               endTick_, countEvents(s, "victory"), countEvents(s, "defeat"));
  } else {
    fmt::print(out_, "no result by the tick limit: state {}; victory events {}, defeat events {}\n",
               gameplay::mcpStateName(s.state), countEvents(s, "victory"), countEvents(s, "defeat"));
  }
  if (victoryTick_ >= 0) {
    fmt::print(out_, "victory recorded at tick {}; end state {} {:.1f} s later; stars {}\n", victoryTick_,
               gameplay::mcpStateName(s.state), static_cast<double>(endTick_ - victoryTick_) * kTick,
               gameplay::starsForLives(s.lives, s.startingLives));
  }
  fmt::print(out_, "lives {} of {} core reaches {} currency {} score {} kills {} ticks {}\n", s.lives,
             s.startingLives, s.matchStats.livesLost, s.currency, s.score, s.enemiesKilled, tick_);
  fmt::print(out_, "freeze breaches {} allocations after freeze {}\n", breaches_, allocations_);
  fmt::print(out_, "final digest {}\n", s.MCPStateDigest());
}

}  // namespace lq::sim
