// One synergy rebuild over a dense build of every standard tower type: the
// rebuild runs after every placement, sale, undo and mode change, so its
// cost is paid in the middle of play. Prints microseconds per rebuild and
// the records it finds.
#include <benchmark/benchmark.h>

#include <memory>

#include "internal/data/init.h"
#include "internal/data/towers.h"
#include "internal/scenes/gameplay/scene.h"

namespace {

using lq::gameplay::Scene;

std::unique_ptr<Scene> denseBuild(std::int64_t towers) {
  lq::data::Init();
  auto scene = std::make_unique<Scene>();
  scene->paths = {{{0, 100}, {1600, 100}}};
  scene->corePositions = {{1600, 100}};
  scene->dailyMods = lq::data::NeutralModifier();
  scene->currency = 1'000'000'000;
  scene->connectCombatWorld();
  // Standard types in unlock order, 48 units apart on rows of 32, then one
  // rebuild as a placement would run it.
  std::int64_t placed = 0;
  for (std::int64_t i = 0; placed < towers; ++i) {
    const std::string_view type = lq::data::TowerUnlockOrder[static_cast<std::size_t>(i) % 16];
    const double x = 40 + 48 * static_cast<double>(placed % 32);
    const double y = 160 + 48 * static_cast<double>(placed / 32);
    if (scene->combat.placeTowerCore(lq::data::GetTower(type), 0, x, y, scene->currency) != nullptr) ++placed;
  }
  scene->recalculateSynergies();
  return scene;
}

void BM_SynergyRebuild(benchmark::State& state) {
  auto scene = denseBuild(state.range(0));
  for (auto _ : state) scene->recalculateSynergies();
  state.counters["towers"] = static_cast<double>(scene->combat.towers.size());
  state.counters["records"] = static_cast<double>(scene->activeSynergies.size());
}
BENCHMARK(BM_SynergyRebuild)->Arg(128)->Arg(512)->Arg(2048)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
