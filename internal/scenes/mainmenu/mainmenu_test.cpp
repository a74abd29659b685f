// The title's start rules and its layout on the desktop reference screen.

#include "internal/scenes/mainmenu/mainmenu.h"

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "internal/input/tick_test_util.h"
#include "internal/ui/text_accessibility.h"

namespace lq::mainmenu {
namespace {

class recordingGame final : public SceneSetter {
 public:
  void SetScene(game::SceneID id) override { scenes.push_back(id); }
  std::vector<game::SceneID> scenes;
};

TEST(TitleStart, TheSourceNamesTheFlagOfHighestPriority) {
  struct {
    startRequest request;
    std::string_view source;
  } cases[] = {
      {{.confirm = true, .mouseJustPressed = true}, "mouse_edge"},
      {{.confirm = true, .mouseState = true, .touch = true}, "touch"},
      {{.mouseJustReleased = true, .mouseState = true}, "mouse_release"},
      {{.confirm = true, .mouseState = true}, "mouse_state"},
      {{.confirm = true}, "confirm"},
      {{}, "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.request.source(), c.source);
}

TEST(TitleStart, OneRequestPerVisit) {
  recordingGame game;
  auto title = Scene::New(&game);
  EXPECT_FALSE(title->requestStart({}));
  EXPECT_TRUE(title->requestStart({.confirm = true, .mouseJustPressed = true}));
  EXPECT_FALSE(title->requestStart({.mouseJustPressed = true}));
  EXPECT_EQ(game.scenes, std::vector<game::SceneID>{game::SceneProfileSelect});
}

TEST(TitleLayout, PanelAndStartOnTheDesktopScreen) {
  ui::SetUIScalePercent(100);
  const auto [top, panelH] = menuPanelTopAndHeight();
  EXPECT_EQ(top, 648);
  EXPECT_EQ(panelH, 120);
  const startButtonLayout start = computeStartButtonLayout();
  EXPECT_EQ(start.y, 668);
  EXPECT_EQ(start.h, 48);
  EXPECT_DOUBLE_EQ(start.x + start.w / 2, 960);
  EXPECT_TRUE(start.contains(start.x, start.y + start.h));
  EXPECT_FALSE(start.contains(start.x - 0.5, start.y));
}

TEST(TitleIdle, TicksAllocateNothing) {
  recordingGame game;
  auto title = Scene::New(&game);
  ASSERT_TRUE(title->Update());
  base::testing::AllocationProbe probe;
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(title->Update());
  EXPECT_EQ(probe.Count(), 0u);
}

TEST(TitleStart, ThePadsAButtonStartsAndEscapeQuits) {
  recordingGame game;
  auto title = Scene::New(&game);
  input::Gamepad pad(1920, 1080);
  input::Actions actions(&pad);
  title->SetActions(&actions);
  title->SetGamepad(&pad);
  title->OnEnter();
  input::testing::fakeTick a;
  a.next({engine::StandardGamepadButtonRightBottom});
  actions.updateFrom(a, false);  // a pad that is not in charge starts nothing
  ASSERT_TRUE(title->Update());
  EXPECT_TRUE(game.scenes.empty());
  actions.updateFrom(a, true);
  ASSERT_TRUE(title->Update());
  EXPECT_EQ(game.scenes, std::vector<game::SceneID>{game::SceneProfileSelect});
  input::testing::fakeTick esc;
  esc.tap(engine::KeyEscape);
  actions.updateFrom(esc, false);
  EXPECT_FALSE(title->Update());
}

}  // namespace
}  // namespace lq::mainmenu
