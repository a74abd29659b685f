#include "internal/game/scene_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internal/game/log_capture_test_util.h"

namespace lq::game {
namespace {

// Records its OnExit and OnEnter calls into a shared journal.
class JournalScene final : public Scene {
 public:
  JournalScene(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
  void Draw(engine::Image*) override {}
  void OnEnter() override { journal_.push_back("enter " + name_); }
  void OnExit() override { journal_.push_back("exit " + name_); }
  base::Status Update() override { return {}; }

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

class SceneSwitchTest : public ::testing::Test {
 protected:
  SceneSwitchTest() {
    for (SceneID id : {SceneMainMenu, SceneStageSelect, SceneGameplay}) {
      s.Register(id, std::make_shared<JournalScene>(SceneName(id), journal));
    }
  }
  // Ticks until the swap; returns the number of ticks it took.
  int ticksToSwap() {
    for (int t = 1; t <= 100; ++t) {
      if (s.Advance()) return t;
    }
    return -1;
  }
  std::vector<std::string> journal;
  SceneSwitcher s;
};

TEST_F(SceneSwitchTest, SwapFallsInTheSixteenthTickAndFadesBackInSixteen) {
  LogCapture log;
  s.Queue(SceneMainMenu);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"[SCENE] queued none -> main_menu"});
  EXPECT_EQ(ticksToSwap(), 16);
  EXPECT_EQ(s.FadeAlpha(), 1.0);
  EXPECT_EQ(log.Lines().back(), "[SCENE] entered main_menu");
  int clear = 0;
  while (s.FadeAlpha() > 0 && clear < 100) {
    s.Advance();
    ++clear;
  }
  EXPECT_EQ(clear, 16);
}

TEST_F(SceneSwitchTest, TheLastRequestWinsAndOnlyItIsEntered) {
  s.Queue(SceneStageSelect);
  s.Advance();
  s.Queue(SceneGameplay);
  ticksToSwap();
  EXPECT_EQ(journal, std::vector<std::string>{"enter gameplay"});
  EXPECT_EQ(s.CurrentID(), SceneGameplay);
}

TEST_F(SceneSwitchTest, RepeatedRequestIsQueuedAndLoggedOnce) {
  LogCapture log;
  s.Queue(SceneGameplay);
  s.Queue(SceneGameplay);
  EXPECT_EQ(log.With("[SCENE] queued").size(), 1u);
}

TEST_F(SceneSwitchTest, ReenteringTheCurrentSceneExitsThenEnters) {
  s.Queue(SceneGameplay);
  ticksToSwap();
  journal.clear();
  s.Queue(SceneGameplay);
  ticksToSwap();
  EXPECT_EQ(journal, (std::vector<std::string>{"exit gameplay", "enter gameplay"}));
}

TEST_F(SceneSwitchTest, RequestWhileFadingInRestartsFromClear) {
  s.Queue(SceneMainMenu);
  ticksToSwap();
  s.Advance();
  s.Queue(SceneGameplay);
  s.Advance();
  EXPECT_DOUBLE_EQ(s.FadeAlpha(), 1.0 / 15.0);
}

TEST_F(SceneSwitchTest, UnregisteredSceneLeavesNoCurrentScene) {
  s.Queue(SceneCredits);
  ticksToSwap();
  EXPECT_EQ(s.Current(), nullptr);
  EXPECT_EQ(s.CurrentID(), SceneCredits);
  EXPECT_TRUE(s.Providers().ready);
}

TEST(SceneNameTest, NamesAndTheFallback) {
  EXPECT_EQ(SceneName(SceneRogue), "rogue");
  EXPECT_EQ(SceneName(12), "scene_12");
  EXPECT_EQ(SceneName(-1), "scene_-1");
}

}  // namespace
}  // namespace lq::game
