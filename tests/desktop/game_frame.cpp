// The application object inside a real frame of the engine (OpenGL under
// the virtual display), where images exist and pixel reads complete at once.
// The tests drive its ticks, layout calls and draws themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/image.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "internal/game/game.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/gscale/gscale.h"
#include "internal/save/manager.h"

namespace lq::game {
namespace {

// Counts what the application asks of it; optionally queues a switch from
// its own update.
class ProbeScene final : public Scene, public LayoutChangeHandler {
 public:
  void Draw(engine::Image* target) override { target->Fill({65535, 65535, 65535, 65535}); }
  void OnEnter() override { enterTick = ticks; }
  void OnExit() override {}
  base::Status Update() override {
    ++updates;
    if (app && switchTo >= 0) {
      app->SetScene(switchTo);
      switchTo = -1;
    }
    return {};
  }
  void LayoutChanged() override { ++layoutChanges; }

  Game* app = nullptr;
  SceneID switchTo = -1;
  int64_t ticks = 0;  // set by the test before each tick
  int64_t enterTick = -1;
  int updates = 0;
  int layoutChanges = 0;
};

class GameFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("game_frame_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    InitScreenClass();
    SSAAFactor = 1.0;
    RenderScale = 1.0;
    InitLayout();
    LayoutDirty = false;
    pendingLayoutResize = {};
    app_ = Game::NewWith({.save = save::Manager::NewHermeticManagerWithDir(folder_.string()),
                          .audio = std::make_unique<NullAudio>(),
                          .input = std::make_unique<MouseOnlyInput>()});
    screen_ = engine::NewImage(PhysWidth, PhysHeight);
  }
  void TearDown() override {
    app_->Close();
    std::filesystem::remove_all(folder_);
  }

  // Priming frames and the (empty) warm-up, so that ticks pass the gate.
  void openStartupGate() {
    for (int i = 0; i < 4; ++i) app_->Draw(screen_.get());
  }
  void tick() { ASSERT_TRUE(app_->Update()); }

  std::filesystem::path folder_;
  std::unique_ptr<Game> app_;
  std::unique_ptr<engine::Image> screen_;
};

TEST_F(GameFrameTest, SwitchQueuedInTickNEntersAndUpdatesInTickNPlus16) {
  auto a = std::make_shared<ProbeScene>(), b = std::make_shared<ProbeScene>();
  app_->RegisterScene(SceneMainMenu, a);
  app_->RegisterScene(SceneGameplay, b);
  app_->SetScene(SceneMainMenu);
  openStartupGate();
  for (int i = 0; i < 40; ++i) tick();
  ASSERT_EQ(app_->CurrentSceneID(), SceneMainMenu);
  a->app = app_.get();
  a->switchTo = SceneGameplay;
  const int64_t n = 100;
  for (int64_t t = n; t <= n + 20; ++t) {
    b->ticks = t;
    tick();
  }
  EXPECT_EQ(b->enterTick, n + 16);
  EXPECT_EQ(b->updates, 5);  // ticks n+16 to n+20
}

TEST_F(GameFrameTest, TicksWaitAtTheStartupGate) {
  auto a = std::make_shared<ProbeScene>();
  app_->RegisterScene(SceneMainMenu, a);
  app_->SetScene(SceneMainMenu);
  app_->Toasts.Push("t", "m", "");
  for (int i = 0; i < 30; ++i) tick();
  EXPECT_EQ(app_->SceneFadeAlpha(), 0);
  EXPECT_EQ(app_->Toasts.items().size(), 1u);
  EXPECT_FALSE(app_->StartupReady());
  openStartupGate();
  EXPECT_TRUE(app_->StartupReady());
}

TEST_F(GameFrameTest, ToastLeavesInTheTwoHundredThirtyFifthTick) {
  openStartupGate();
  app_->Toasts.Push("Resolution Changed", "1000\u00d7700", "Adjust in Settings if needed");
  int ticks = 0;
  while (!app_->Toasts.items().empty() && ticks < 300) {
    tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 235);
}

TEST_F(GameFrameTest, ResizeCommitsOnceWithAToastOnlyForALargeMove) {
  auto a = std::make_shared<ProbeScene>();
  app_->RegisterScene(SceneMainMenu, a);
  app_->SetScene(SceneMainMenu);
  openStartupGate();
  for (int i = 0; i < 40; ++i) tick();
  const int before = a->layoutChanges;
  app_->LayoutF(1000, 700);
  tick();
  tick();
  EXPECT_EQ(a->layoutChanges, before + 1);
  ASSERT_EQ(app_->Toasts.items().size(), 1u);
  EXPECT_EQ(app_->Toasts.items()[0].message, "1000\u00d7700");
  app_->LayoutF(900, 600);
  tick();
  EXPECT_EQ(a->layoutChanges, before + 2);
  EXPECT_EQ(app_->Toasts.items().size(), 1u);
  // Small windows are laid out as 640x480 at least.
  EXPECT_EQ(app_->LayoutF(500, 300), (std::pair<double, double>{640, 480}));
}

TEST_F(GameFrameTest, NoRenderersMeansFourSlotsAndTheScreen) {
  EXPECT_DOUBLE_EQ(app_->EstimateVRAMUsageMB(), 80.0);
  EXPECT_EQ(app_->RenderTargetAllocations(), 4u);
}

TEST_F(GameFrameTest, HalfFadeOverWhiteReads128) {
  auto white = engine::NewImage(64, 64);
  white->Fill({65535, 65535, 65535, 65535});
  gscale::SetLayoutScale(64.0 / 1920.0);
  drawSceneFade(white.get(), 0.5);
  gscale::SetLayoutScale(1.0);
  std::vector<uint8_t> px(4 * 64 * 64);
  white->ReadPixels(px);
  // The reference screen (1920x1080) covers 64x36 pixels at this scale.
  EXPECT_EQ(px[4 * (20 * 64 + 32)], 128);
  EXPECT_EQ(px[4 * (35 * 64 + 63)], 128);
  EXPECT_EQ(px[4 * (40 * 64 + 32)], 255);
}

TEST_F(GameFrameTest, SteadyTicksAndFramesDrawTheScene) {
  auto a = std::make_shared<ProbeScene>();
  app_->RegisterScene(SceneMainMenu, a);
  app_->SetScene(SceneMainMenu);
  openStartupGate();
  for (int i = 0; i < 40; ++i) tick();
  app_->Draw(screen_.get());
  std::vector<uint8_t> px(static_cast<size_t>(4 * PhysWidth * PhysHeight));
  screen_->ReadPixels(px);
  EXPECT_EQ(px[0], 255);  // the probe scene's white, with the fade gone
}

}  // namespace
}  // namespace lq::game

int main(int argc, char** argv) {
  engine::uitest::FrameGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "game_frame", game);
}
