// The application object in the engine's own run loop, as the program runs
// it: once a scene is current and its fade is over, ticks and frames
// allocate nothing, on any thread.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/testing/alloc_counter.h"
#include "engine/image.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/run.h"
#include "engine/window.h"
#include "internal/game/controller_input.h"
#include "internal/game/game.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/save/manager.h"

namespace lq::game {
namespace {

constexpr int kWarmUpdates = 120;
constexpr int kMeasuredUpdates = 300;

// Fills its target, and after a warm-up counts the allocations of the
// measured updates and the frames between them; then ends the run.
class countingScene final : public Scene {
 public:
  void Draw(engine::Image* target) override {
    target->Fill({0x2000, 0x3000, 0x4000, 0xffff});
    if (probe_) ++frames;
  }
  void OnEnter() override {}
  void OnExit() override {}
  base::Status Update() override {
    ++updates_;
    if (updates_ == kWarmUpdates) probe_.emplace();
    if (updates_ < kWarmUpdates + kMeasuredUpdates) return {};
    allocations = probe_->Count();
    return std::unexpected(engine::Termination());
  }

  uint64_t allocations = 0;
  int frames = 0;

 private:
  int updates_ = 0;
  std::optional<base::testing::AllocationProbe> probe_;
};

void runSteadyGame() {
  const std::filesystem::path folder = engine::uitest::MakeRunFolder("game_steady");
  InitScreenClass();
  InitLayout();
  std::unique_ptr<Game> app = Game::NewWith({.save = save::Manager::NewHermeticManagerWithDir(folder.string()),
                                             .audio = std::make_unique<NullAudio>(),
                                             .input = std::make_unique<ControllerInput>(RefWidth, RefHeight)});
  auto scene = std::make_shared<countingScene>();
  app->RegisterScene(SceneMainMenu, scene);
  app->SetScene(SceneMainMenu);
  // A toast ages and slides out during the measured stretch.
  app->Toasts.Push("Resolution Changed", "1280\u00d7720", "Adjust in Settings if needed");
  LayoutDirty = true;
  engine::SetWindowTitle("steady game");
  const base::Status run = engine::RunGame(*app);
  std::vector<std::string> failures;
  if (scene->frames < 50) failures.push_back(fmt::format("only {} frames measured", scene->frames));
  if (scene->allocations != 0) {
    failures.push_back(fmt::format("{} allocations over {} updates and {} frames", scene->allocations,
                                   kMeasuredUpdates, scene->frames));
  }
  app->Close();
  engine::uitest::ExitChild(run, failures, folder);
}

TEST(GameSteadyDeathTest, SteadyTicksAndFramesAllocateNothing) {
  EXPECT_EXIT(runSteadyGame(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lq::game
