// The battlefield frame of a busy encounter on a real display: the harness's
// level-14 build, played until the field is crowded, drawn at 1280 × 720 as
// the application composes it, with the adaptive quality forced to its
// richest (0) and lightest (5) levels at shape quality 1. Each iteration
// draws one frame and waits for the driver to finish it; the counters give
// the driver draws per frame, the frame's shader draws by kind and the
// frames per second. Run it under a display (scripts/with-display.sh), where
// nothing waits for the vertical blank.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "bench/common/frame_bench.h"
#include "engine/image.h"
#include "engine/run.h"
#include "internal/data/init.h"
#include "internal/game/layout.h"
#include "internal/game/shape_rendering.h"
#include "internal/render/shapes/draw_counters.h"
#include "internal/scenes/gameplay/drawtest/application_frame.h"
#include "internal/scenes/gameplay/scene.h"
#include "tests/sim/scripts.h"

namespace {

using namespace lq;

constexpr std::int64_t kWidth = 1280, kHeight = 720;
constexpr std::int64_t kCrowdTicks = 8'400;

// The busy encounter, built once and shared by every run.
struct busyEncounter {
  busyEncounter() : quiet(std::fopen("/dev/null", "w")) {
    sim::StageOptions stage = sim::BusyStage({});
    stage.tickLimit = kCrowdTicks;
    harness = std::make_unique<sim::Harness>(quiet, stage);
    sim::BuildBusy(*harness);
    harness->Run({});
  }
  std::FILE* quiet;
  std::unique_ptr<sim::Harness> harness;
};

busyEncounter& encounter() {
  static busyEncounter* e = new busyEncounter;
  return *e;
}

void BM_BusyBattlefieldFrame(benchmark::State& state) {
  gameplay::Scene& s = encounter().harness->scene();
  s.perf.qualityLevel = state.range(0);
  s.perf.reducedQuality = s.perf.criticalQuality = s.perf.mediumQuality = false;
  gameplay::drawtest::applicationFrame target(kWidth, kHeight);
  // One frame, drawn by the driver before the next begins.
  auto draw = [&] {
    target.Draw(s);
    (void)target.image().At(0, 0);
  };
  for (int warm = 0; warm < 3; ++warm) draw();
  const engine::DrawCallCounters before = engine::DrawCallStats();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) draw();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double frames = static_cast<double>(state.iterations());
  const shapes::ShaderDrawCounters& shaders = shapes::DrawCounters();
  state.counters["driver_draws"] = static_cast<double>(engine::DrawCallStats().Draws - before.Draws) / frames;
  state.counters["fps"] = frames / seconds;
  state.counters["enemies"] = static_cast<double>(s.enemies.size());
  state.counters["shots"] = static_cast<double>(s.combat.projectiles.size());
  state.counters["towers"] = static_cast<double>(s.combat.towers.size());
  for (const auto& [name, value] :
       {std::pair{"boss3D", shaders.boss3D}, {"hero3D", shaders.hero3D}, {"bloom", shaders.bloom},
        {"aura", shaders.aura}, {"teslaBolt", shaders.teslaBolt}, {"plasma", shaders.plasma},
        {"blastOrb", shaders.blastOrb}, {"portal", shaders.portal}, {"wireframe", shaders.wireframe},
        {"effects", shaders.effects}}) {
    state.counters[name] = static_cast<double>(value);
  }
}
BENCHMARK(BM_BusyBattlefieldFrame)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarksInFrame(argc, argv, "gameplay_frame_bench", [] {
    data::Init();
    game::InitLayout();
    game::RecalcLayout(kWidth, kHeight);
    game::PrepareShapeRendering(1);
  });
}
