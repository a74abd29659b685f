// The pre-level briefing on screen, with ZAVO's equaliser in her portrait's
// place when the music has a spectrum.
#include "internal/scenes/gameplay/build_actions_test_util.h"
#include "internal/scenes/gameplay/overlaytest/display_test_fixture.h"

namespace lq::gameplay::display {
namespace {

// Music whose every band is at full level.
class LoudSpectrum final : public testing::RecordingAudio, public SpectrumReader {
 public:
  double GetSpectrumBandAt(double, std::int64_t) override { return 1; }
};

TEST_F(DisplayTest, StageOnesBriefingShowsTitleRuleTextAndPrompt) {
  Scene s;
  Enter(s, GameMode::Normal, 1);
  ASSERT_EQ(s.state, GameState::Briefing);
  for (int i = 0; i < 60; ++i) Tick(s);
  ASSERT_EQ(s.briefing.wordIdx, 18);
  Frame f;
  DrawAll(s, f);
  f.Read("briefing_stage1_typing.png");
  // "STAGE 1 - GRID ALPHA" centred on x 960 from y 180; "ZAVO" from y 230.
  EXPECT_TRUE(anyBrighter(f, 940, 182, 980, 200, 400)) << "title";
  EXPECT_FALSE(anyBrighter(f, 600, 175, 700, 210, 400)) << "the title is centred and narrower";
  EXPECT_TRUE(anyBrighter(f, 930, 232, 990, 248, 400)) << "ZAVO";
  // The rule spans x 810 to 1110 at y 258.
  EXPECT_TRUE(anyBrighter(f, 812, 256, 813, 260, 30));
  EXPECT_TRUE(anyBrighter(f, 1107, 256, 1108, 260, 30));
  EXPECT_FALSE(anyBrighter(f, 805, 256, 806, 260, 30));
  EXPECT_FALSE(anyBrighter(f, 1115, 256, 1116, 260, 30));
  // Typed text from the box's top-left corner (400, 274); the box is empty
  // lower down while the text types.
  EXPECT_TRUE(anyBrighter(f, 400, 276, 700, 300, 500)) << "typed text";
  EXPECT_FALSE(anyBrighter(f, 400, 600, 1800, 900, 300)) << "nothing below the first lines";
  // The SKIP prompt pulses around y 1000.
  EXPECT_FALSE(anyBrighter(f, 0, 1030, 1920, 1080, 200));

  Tick(s, engine::KeyEnter, true);
  ASSERT_TRUE(s.briefing.done);
  Tick(s);
  DrawAll(s, f);
  f.Read("briefing_stage1_typed.png");
  EXPECT_EQ(s.briefingVisibleText(), s.briefing.text);
  s.OnExit();
}

TEST_F(DisplayTest, TheEqualiserFillsThePortraitsPlaceWithTheMusic) {
  LoudSpectrum music;
  Scene s;
  s.audio = &music;
  Enter(s, GameMode::Normal, 1);
  Tick(s);
  Frame f;
  DrawAll(s, f);
  f.Read("briefing_equaliser.png");
  // Bars 14 wide every 19 pixels from x 60.5, 40 high above y 319: the
  // first magenta, the last cyan.
  const engine::RGBA first = f.At(66, 300), last = f.At(60 + 15 * 19 + 6, 300);
  EXPECT_TRUE(near(first, 255, 0, 255, 30)) << int(first.R) << "," << int(first.G) << "," << int(first.B);
  EXPECT_TRUE(near(last, 0, 255, 255, 30)) << int(last.R) << "," << int(last.G) << "," << int(last.B);
  EXPECT_LT(brightness(f.At(66, 275)), 120) << "no bar above 40 pixels";
  s.audio = nullptr;
  s.OnExit();
}

TEST_F(DisplayTest, WithoutMusicThePortraitsPlaceStaysEmpty) {
  Scene s;
  Enter(s, GameMode::Normal, 1);
  Tick(s);
  Frame f;
  DrawAll(s, f);
  f.Read("briefing_no_music.png");
  EXPECT_FALSE(anyBrighter(f, 60, 274, 360, 330, 150));
  s.OnExit();
}

}  // namespace
}  // namespace lq::gameplay::display
