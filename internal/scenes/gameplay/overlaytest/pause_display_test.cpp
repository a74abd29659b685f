// The pause menu drawn over the finished frame.
#include "internal/scenes/gameplay/overlaytest/display_test_fixture.h"

namespace lq::gameplay::display {
namespace {

TEST_F(DisplayTest, TheTutorialsPauseMenuSitsInTheMiddleWithItsSixRows) {
  Scene s;
  Enter(s, GameMode::Tutorial, 1);
  Tick(s, engine::KeyEscape, true);
  ASSERT_TRUE(s.pause.open);
  ASSERT_EQ(s.state, GameState::Paused);
  for (int i = 0; i < 12; ++i) Tick(s);  // the 0.2 s fade-in
  Tick(s, engine::KeyArrowUp, true);
  ASSERT_EQ(s.pause.selected, kPauseLeave);
  s.cursorRefX = s.cursorRefY = 5;  // off the panel
  Frame f;
  DrawAll(s, f);
  f.Read("pause_menu_tutorial.png");
  // Outside the panel the backdrop darkens the frame.
  EXPECT_LT(brightness(f.At(700, 540)), 40);
  // The panel's face is the menu's dark blue, between the rows.
  EXPECT_TRUE(near(f.At(790, 700), 10, 15, 25, 14)) << "panel face";
  // Each row's face carries its item's colour divided by six: RESUME's
  // green in the first row, the selected SKIP TUTORIAL's red in the last.
  EXPECT_GT(f.At(830, 380).G, f.At(830, 380).R) << "RESUME row";
  EXPECT_GT(f.At(830, 690).R, f.At(830, 690).G) << "SKIP TUTORIAL row";
  // The title sits around y 342 and nothing of the menu reaches past the
  // panel's edges.
  EXPECT_TRUE(anyBrighter(f, 930, 332, 990, 352, 250)) << "MENU title";
  EXPECT_LT(brightness(f.At(1175, 540)), 40);
  EXPECT_LT(brightness(f.At(960, 790)), 40);
  s.OnExit();
}

}  // namespace
}  // namespace lq::gameplay::display
