// ZAVO's transmissions on screen: the intro's full panel after stage 1's
// briefing, a combat bark, and the word layout both draw from.
#include "internal/scenes/gameplay/overlaytest/display_test_fixture.h"

namespace lq::gameplay::display {
namespace {

TEST_F(DisplayTest, TheIntroFollowsTheBriefingOnTheFullPanel) {
  Scene s;
  Enter(s, GameMode::Normal, 1);
  Tick(s, engine::KeyEnter, true);
  Tick(s);
  Tick(s, engine::KeyEnter, true);
  ASSERT_EQ(s.state, GameState::Playing);
  ASSERT_TRUE(s.comms.active);
  ASSERT_EQ(s.comms.id, "intro_1");
  ASSERT_TRUE(s.transmissionBlocksTick());
  for (int i = 0; i < 20; ++i) Tick(s);
  Frame f;
  DrawAll(s, f);
  f.Read("transmission_intro1_typing.png");
  // The header "ZAVO // RESONANCE LINK ACTIVE" from y 614, centred on the
  // play area's middle (x 1102.5): white first, cyan after.
  EXPECT_TRUE(anyBrighter(f, 900, 616, 1000, 634, 600)) << "white ZAVO //";
  const engine::RGBA link = f.At(1200, 624);
  EXPECT_TRUE(anyBrighter(f, 1150, 616, 1300, 634, 300)) << "cyan link text";
  EXPECT_LE(link.R, link.G);
  // The typed text from the box's corner (602.5, 678); no prompt yet.
  EXPECT_TRUE(anyBrighter(f, 603, 680, 900, 700, 500)) << "typed text";
  EXPECT_FALSE(anyBrighter(f, 900, 960, 1300, 990, 200)) << "no prompt while typing";

  Tick(s, engine::KeyEnter, true);  // completes the text
  ASSERT_FALSE(s.wordsStillTyping());
  Tick(s);
  s.time = 0.6;  // the prompt's pulse near its peak
  DrawAll(s, f);
  f.Read("transmission_intro1_typed.png");
  EXPECT_TRUE(anyBrighter(f, 900, 960, 1300, 990, 200)) << "[CLICK / ENTER / SPACE] CONTINUE";
  const std::uint32_t tick = s.replayTick;
  Tick(s, engine::KeyEnter, true);  // starts the fade
  EXPECT_GT(s.comms.fadeTimer, 0);
  for (int i = 0; i < 20; ++i) Tick(s);
  EXPECT_FALSE(s.comms.active) << "closed 0.3 s into its fade";
  EXPECT_GT(s.replayTick, tick) << "play runs again";
  s.OnExit();
}

TEST_F(DisplayTest, InCombatALineIsABarkInTheLowerRight) {
  Scene s;
  saves.selectedHero.clear();
  Enter(s, GameMode::Normal, 3);
  s.comms.active = false;
  s.waveMgr.isActive = true;
  s.queueAriaOverlay("boss_intro_helix7", "The spiral turns. Keep a beam on it.", 11);
  ASSERT_TRUE(s.usesCompactAriaBark());
  for (int i = 0; i < 40; ++i) s.updateAriaOverlay(1.0 / 60);
  Frame f;
  DrawAll(s, f);
  f.Read("transmission_bark.png");
  // The bark's panel spans (1142, 770) to (1902, 990); its header from
  // x 1256.
  EXPECT_TRUE(anyBrighter(f, 1256, 786, 1400, 800, 300)) << "ZAVO // LIVE COMMS";
  EXPECT_FALSE(anyBrighter(f, 1905, 780, 1915, 980, 200)) << "18 pixels clear of the edge";
  s.OnExit();
}

TEST_F(DisplayTest, WordsWrapAtTheBoxAndBreaksStartNewLines) {
  const std::vector<std::string_view> tokens = {"alpha", "beta", "\n\n", "gamma", "delta"};
  overlayWordLayout l;
  layoutOverlayWordsInto(l, tokens, 10000, 18);
  const double line = overlayLineHeight(18);
  ASSERT_EQ(l.words.size(), 4u);
  EXPECT_EQ(l.words[0].X, 0);
  EXPECT_GT(l.words[1].X, l.words[0].W) << "a space between words";
  EXPECT_EQ(l.words[2].Y, 2 * line) << "a paragraph leaves one empty line";
  EXPECT_EQ(l.words[2].X, 0);
  EXPECT_EQ(l.height, 3 * line);
  layoutOverlayWordsInto(l, tokens, l.words[0].W + 1, 18);
  EXPECT_EQ(l.words[1].Y, line) << "beta wraps";
  EXPECT_EQ(l.words[1].X, 0);
  const auto [kx, ky] = overlayCaretPosition(l, line, 100, 200, 10000);
  EXPECT_EQ(kx, 100 + l.words[3].X + l.words[3].W + 4);
  EXPECT_EQ(ky, 200 + l.words[3].Y);
  const auto [wx, wy] = overlayCaretPosition(l, line, 100, 200, l.words[3].X + l.words[3].W + 6);
  EXPECT_EQ(wx, 100) << "within 4 pixels of the edge the caret wraps";
  EXPECT_EQ(wy, 200 + l.words[3].Y + line);
}

}  // namespace
}  // namespace lq::gameplay::display
