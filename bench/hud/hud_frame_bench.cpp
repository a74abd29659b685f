// Microseconds per HUD frame of a busy encounter: campaign stage 1 with a
// wave running, a boss bar, two first-sighting cards, the threat roster and
// the wave preview open under the pointer. Each iteration is one whole crisp
// frame (begin, the HUD, the end of the frame); the benchmark runs inside
// the first frame of the game loop, where the engine's images exist.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/common/frame_bench.h"
#include "engine/image.h"
#include "internal/data/enemies.h"
#include "internal/data/init.h"
#include "internal/gscale/gscale.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/crisp_text.h"

namespace {

using lq::gameplay::Enemy;
using lq::gameplay::Scene;

struct busyEncounter {
  Scene scene;
  Enemy boss;
  lq::wavegen::ActiveWave running;
  std::unique_ptr<engine::Image> target = engine::NewImage(1920, 1080);
  std::unique_ptr<engine::Image> layer = engine::NewImage(1920, 1080);

  busyEncounter() {
    lq::gscale::SetLayoutScale(1);
    scene.SetLevel(1);
    scene.mcpForcedSeed = 0x5eed;
    scene.OnEnter();
    scene.snapHUDDisplayValues();
    scene.sel.cachedUnlocked = {"pulse", "splash", "beam", "rapid", "missile", "slowing"};
    scene.callNextWave();
    boss.Def = lq::data::GetEnemy("boss_helix7");
    boss.Health = 600;
    boss.MaxHealth = 1000;
    scene.enemies = {&boss};
    scene.boss.active = &boss;
    scene.boss.healthBarAlpha = 1;
    for (const char* id : {"warden", "bomber"}) {
      scene.alerts.MarkShown(id);
      scene.alerts.Find(id)->timer = 1e9;
    }
    for (const char* id : {"warden", "harrier", "mender", "bomber", "boss"}) {
      running.WaveDef.Spawns.push_back({.EnemyID = id, .Count = 3});
    }
    scene.preview.rebuildThreatIcons({&running, 1}, scene.enemies);
    scene.cursorRefX = 400;  // over the wave zone: the preview is open
    scene.cursorRefY = 30;
    lq::ui::PrepareCrispUIResources(layer.get());
  }

  // The boss is the benchmark's own, never the encounter's to release.
  ~busyEncounter() {
    scene.enemies.clear();
    scene.boss.active = nullptr;
  }

  void frame() {
    lq::ui::BeginCrispUIFrame(target.get(), layer.get());
    scene.drawUI(target.get());
    lq::ui::FinishCrispUIFrameRegions();
  }
};

void BM_HUDFrame(benchmark::State& state) {
  busyEncounter e;
  e.frame();  // the first frame shapes and caches what it meets
  for (auto _ : state) e.frame();
  state.SetItemsProcessed(state.iterations());
}
// A fixed count: the frames' draws stay queued until the game loop's frame ends.
BENCHMARK(BM_HUDFrame)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return lq::bench::RunBenchmarksInFrame(argc, argv, "hud_frame_bench", [] {
    lq::data::Init();
    lq::gameplay::Init();
  });
}
