// The tower step and the projectile step of the armed encounter (512
// towers, 2,000 enemies, about 4,000 shots), with 1 and 4 forced workers.
// Each benchmark times only its own step; the rest of the tick runs
// untimed in between.
#include <benchmark/benchmark.h>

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

BENCHMARK(BM_TowerStep)->Arg(1)->Arg(4)->ArgName("workers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectileStep)->Arg(1)->Arg(4)->ArgName("workers")->Unit(benchmark::kMillisecond);

}  // namespace
