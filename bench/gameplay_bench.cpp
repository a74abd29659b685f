// The armed encounter (512 towers, 2,000 enemies, about 4,000 shots) with 1
// and 4 forced workers: one whole armed tick, the pooled speed-up of that
// tick, and the tower step and the projectile step alone (the rest of the
// tick runs untimed in between).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "internal/scenes/gameplay/combattest/armed_encounter.h"

namespace {

using lq::combattest::ArmedEncounter;

void BM_TowerStep(benchmark::State& state) {
  ArmedEncounter enc(state.range(0), true);
  for (int i = 0; i < 30; ++i) enc.Tick();
  for (auto _ : state) {
    state.PauseTiming();
    enc.BeginTick();
    state.ResumeTiming();
    enc.combat().updateTowers(ArmedEncounter::kDt);
    state.PauseTiming();
    enc.combat().updateProjectiles(ArmedEncounter::kDt);
    enc.combat().updatePoisonClouds(ArmedEncounter::kDt);
    state.ResumeTiming();
  }
  state.counters["shots"] = static_cast<double>(enc.combat().projectiles.size());
}

void BM_ProjectileStep(benchmark::State& state) {
  ArmedEncounter enc(state.range(0), true);
  for (int i = 0; i < 30; ++i) enc.Tick();
  for (auto _ : state) {
    state.PauseTiming();
    enc.BeginTick();
    enc.combat().updateTowers(ArmedEncounter::kDt);
    state.ResumeTiming();
    enc.combat().updateProjectiles(ArmedEncounter::kDt);
    state.PauseTiming();
    enc.combat().updatePoisonClouds(ArmedEncounter::kDt);
    state.ResumeTiming();
  }
  state.counters["shots"] = static_cast<double>(enc.combat().projectiles.size());
}

void BM_ArmedTick(benchmark::State& state) {
  ArmedEncounter enc(state.range(0), true);
  for (int i = 0; i < 30; ++i) enc.Tick();
  for (auto _ : state) enc.Tick();
  state.counters["shots"] = static_cast<double>(enc.combat().projectiles.size());
}

// Milliseconds per armed tick over a fixed run of ticks.
double msPerTick(ArmedEncounter& enc, int ticks) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < ticks; ++i) enc.Tick();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / ticks;
}

// A fresh encounter with the given workers, 30 ticks to warm up, then 60
// timed ticks: milliseconds per tick and the state digest at the end. One
// encounter lives at a time: encounters in one process share the shot and
// hit-set pools, so a second one alive beside the first plays differently.
struct window {
  double ms = 0;
  std::string digest;
};

window runWindow(std::int64_t workers) {
  ArmedEncounter enc(workers, true);
  for (int i = 0; i < 30; ++i) enc.Tick();
  const double ms = msPerTick(enc, 60);
  return {ms, enc.StateDigest()};
}

// One worker against four, window by window in turn: the fastest window of
// each (the least disturbed on a busy machine), the speed-up between them,
// and whether every pair of windows ended in the same state.
void BM_ArmedTickSpeedup(benchmark::State& state) {
  double single = 0, pooled = 0;
  bool same = true;
  for (auto _ : state) {
    const window s = runWindow(1);
    const window p = runWindow(4);
    single = single == 0 ? s.ms : std::min(single, s.ms);
    pooled = pooled == 0 ? p.ms : std::min(pooled, p.ms);
    same = same && s.digest == p.digest;
  }
  state.counters["ms_per_tick_1_worker"] = single;
  state.counters["ms_per_tick_4_workers"] = pooled;
  state.counters["speedup"] = pooled > 0 ? single / pooled : 0;
  state.counters["same_digest"] = same ? 1 : 0;
}

BENCHMARK(BM_ArmedTick)->Arg(1)->Arg(4)->ArgName("workers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArmedTickSpeedup)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TowerStep)->Arg(1)->Arg(4)->ArgName("workers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectileStep)->Arg(1)->Arg(4)->ArgName("workers")->Unit(benchmark::kMillisecond);

}  // namespace
