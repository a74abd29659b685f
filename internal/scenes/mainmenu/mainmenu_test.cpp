// The title's start rules and its layout on the desktop reference screen.

#include "internal/scenes/mainmenu/mainmenu.h"

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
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

}  // namespace
}  // namespace lq::mainmenu
