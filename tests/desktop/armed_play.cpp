// The program's own composition (the application object with the scenes and
// views the program makes) playing a campaign stage, one game frame in each
// real frame of the engine, so that every frame's commands are flushed and
// drawn as in the running program: once the encounter is armed, whole engine
// frames (the game's update and draw, the flush on the render thread, the run
// loop) allocate nothing, while the wave label, the wave status line and the
// credits keep changing. The tests then read what the frames recorded.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "cmd/desktop/game_scenes.h"
#include "engine/image.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "internal/game/game.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/save/manager.h"
#include "internal/scenes/gameplay/hud_numbers.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/stage_play_test_util.h"

namespace lq::desktop {
namespace {

using gameplay::GameState;

constexpr int kEntryFrames = 600;  // at most, until the stage plays
constexpr int kWarmFrames = 30;    // the first frames of play prepare what is drawn only once
constexpr int kMeasuredFrames = 300;

// What the frames of one play-through recorded; the program's views are made
// once per process, so one application object serves the whole run.
struct Play {
  std::filesystem::path folder;
  std::unique_ptr<game::Game> app;
  std::shared_ptr<gameplay::Scene> encounter;
  std::unique_ptr<engine::Image> screen;

  enum class Phase { Start, Entering, Warming, Measuring, Done } phase = Phase::Start;
  int frames = 0;  // in the current phase
  std::string failure;

  bool entered = false, armed = false, playingAtEntry = false;
  std::vector<std::int64_t> waves, statuses, credits;
  std::uint64_t allocations = 0, worstFrame = 0;
  int measured = 0;
  std::uint64_t mark = 0;
  GameState endState = GameState::Playing;

  void open() {
    folder = std::filesystem::temp_directory_path() / ("armed_play_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    game::InitScreenClass();
    game::SSAAFactor = 1.0;
    game::RenderScale = 1.0;
    game::InitLayout();
    game::LayoutDirty = false;
    game::pendingLayoutResize = {};
    auto save = save::Manager::NewHermeticManagerWithDir(folder.string());
    save->CreateProfile(0);
    save->SetSelectedHero("hero_overture");
    app = game::Game::NewWith({.save = std::move(save),
                               .audio = std::make_unique<game::NullAudio>(),
                               .input = std::make_unique<game::MouseOnlyInput>()});
    for (auto& [id, scene] : GameScenes(*app)) {
      if (id == game::SceneGameplay) encounter = std::dynamic_pointer_cast<gameplay::Scene>(scene);
      app->RegisterScene(id, scene);
    }
    screen = engine::NewImage(game::PhysWidth, game::PhysHeight);
  }

  void close() {
    encounter.reset();
    if (app) app->Close();
    app.reset();
    screen.reset();
    std::filesystem::remove_all(folder);
  }

  // One game frame: the update, then the draw the engine flushes after this
  // engine frame. False when the update failed.
  bool frame() {
    if (!app->Update()) {
      failure = "the application's update failed";
      return false;
    }
    app->Draw(screen.get());
    return true;
  }

  void record() {
    gameplay::Scene& s = *encounter;
    auto note = [](std::vector<std::int64_t>& seen, std::int64_t v) {
      if (seen.empty() || seen.back() != v) seen.push_back(v);
    };
    note(waves, s.waveMgr.number);
    // The status line shows the countdown or the early-send bonus.
    note(statuses, gameplay::countdownTenths(s.waveMgr.cooldown) * 1000 + s.waveMgr.earlyBonus);
    note(credits, s.currency);
  }

  void savePicture(const std::string& name) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(4 * game::PhysWidth * game::PhysHeight));
    screen->ReadPixels(px);
    const auto path = engine::uitest::PictureFolder() / name;
    stbi_write_png(path.c_str(), static_cast<int>(game::PhysWidth), static_cast<int>(game::PhysHeight), 4, px.data(),
                   static_cast<int>(4 * game::PhysWidth));
  }

  // Plays one engine frame's worth; true when the play is over.
  bool step() {
    switch (phase) {
      case Phase::Start: {
        open();
        gameplay::Scene& s = *encounter;
        s.SetLevel(1);
        s.mcpForcedSeed = 11;
        s.mcpSkipBriefing = true;
        app->SetScene(game::SceneGameplay);
        phase = Phase::Entering;
        return false;
      }
      case Phase::Entering: {
        if (app->CurrentSceneID() != game::SceneGameplay || app->SceneFadeAlpha() > 0) {
          if (++frames > kEntryFrames) return finish("the stage never played");
          return !frame() && finish(failure);
        }
        gameplay::Scene& s = *encounter;
        entered = true;
        armed = s.capacityFrozen;
        playingAtEntry = s.state == GameState::Playing;
        if (!armed || !playingAtEntry) return finish("the stage was not armed and playing");
        const geom::Vec2 spot = gameplay::testing::coveringSpot(s);
        const auto placed = s.MCPPlaceTower("hero_overture", spot.X, spot.Y);
        if (!placed) return finish(placed.error().Text());
        phase = Phase::Warming;
        frames = 0;
        return false;
      }
      case Phase::Warming:
        if (!frame()) return finish(failure);
        if (++frames == kWarmFrames) {
          phase = Phase::Measuring;
          frames = 0;
        }
        return false;
      case Phase::Measuring: {
        // Everything since the last game frame began: its update and draw,
        // the engine's flush of it and the run loop around it.
        if (frames > 0) {
          const std::uint64_t n = base::testing::AllocationCount() - mark;
          allocations += n;
          worstFrame = std::max(worstFrame, n);
          ++measured;
          record();
        }
        gameplay::Scene& s = *encounter;
        if (frames == kMeasuredFrames || s.state != GameState::Playing) {
          endState = s.state;
          savePicture("armed_play.png");
          return finish("");
        }
        // The player's actions go through the tool surface, whose answers
        // are texts: they are not part of the frame.
        if (frames % 90 == 0 && s.canSpawnNextWave()) (void)s.MCPStartWave();
        if (frames % 30 == 0 && s.heroTower != nullptr) (void)s.MCPUpgradeTower(s.heroTower->ID);
        ++frames;
        mark = base::testing::AllocationCount();
        return !frame() && finish(failure);
      }
      case Phase::Done:
        return true;
    }
    return true;
  }

  bool finish(const std::string& why) {
    if (failure.empty()) failure = why;
    phase = Phase::Done;
    return true;
  }
};

Play& play() {
  static Play p;
  return p;
}

TEST(ArmedPlayTest, ACampaignStagePlaysItsFramesWithoutAllocating) {
  Play& p = play();
  ASSERT_EQ(game::PhysWidth, 1920);
  EXPECT_TRUE(p.entered);
  EXPECT_TRUE(p.armed);
  EXPECT_TRUE(p.playingAtEntry);
  EXPECT_EQ(p.failure, "");
  EXPECT_EQ(p.endState, GameState::Playing);
  EXPECT_EQ(p.measured, kMeasuredFrames);
  EXPECT_GE(p.waves.size(), 4u) << "the wave label must change while measured";
  EXPECT_GE(p.statuses.size(), 5u) << "the wave status line must change while measured";
  EXPECT_GE(p.credits.size(), 10u) << "the credits must change while measured";
  EXPECT_EQ(p.allocations, 0u) << "over " << p.measured << " frames; worst frame " << p.worstFrame;
  p.close();
}

class ArmedPlayGame final : public engine::uitest::FrameGame {
 protected:
  bool Prepare() override { return play().step(); }
};

}  // namespace
}  // namespace lq::desktop

int main(int argc, char** argv) {
  lq::desktop::ArmedPlayGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "armed_play", game);
}
