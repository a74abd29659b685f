// The pre-level briefing: the token splitter, the reveal clock and the
// revealed prefix, the layout, and a campaign stage's road from its briefing
// to play with the intro transmission on screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "internal/audio/sound_type.h"
#include "internal/scenes/gameplay/build_actions_test_util.h"

namespace lq::gameplay {
namespace {

TEST(BriefingTokens, WordsAndLineBreaksSplitWithTheirEnds) {
  struct Case {
    std::string text;
    std::vector<std::string_view> words;
    std::vector<std::int64_t> ends;
  };
  for (const Case& c : std::vector<Case>{
           {"Hi  you.\n\n\nHold", {"Hi", "you.", "\n\n", "Hold"}, {2, 8, 11, 15}},
           {"a\n\nb", {"a", "\n\n", "b"}, {1, 3, 4}},
           {"a\nb", {"a", "\n", "b"}, {1, 2, 3}},
           {"a\n\r\nb", {"a", "\n", "\n", "b"}, {1, 2, 4, 5}},
           {" \t x\r", {"x"}, {4}},
           {"h\xc3\xa9llo w\xc3\xb6rld", {"h\xc3\xa9llo", "w\xc3\xb6rld"}, {6, 13}},
           {"\n", {"\n"}, {1}},
           {"", {}, {}},
       }) {
    std::vector<std::string_view> words{"stale"};
    std::vector<std::int64_t> ends{99};
    splitBriefingWordsWithEnds(words, &ends, c.text);
    EXPECT_EQ(words, c.words) << c.text;
    EXPECT_EQ(ends, c.ends) << c.text;
  }
  std::vector<std::string_view> words;
  splitBriefingWordsWithEnds(words, nullptr, "no ends kept");
  EXPECT_EQ(words.size(), 3u);
}

TEST(BriefingTokens, EighteenTokensASecondFromTheStart) {
  struct Case {
    int ticks;
    std::int64_t count, want;
  };
  for (const Case& c :
       std::vector<Case>{{0, 40, 0}, {3, 40, 0}, {4, 40, 1}, {6, 40, 1}, {60, 40, 18}, {60, 5, 5}, {600, 40, 40}}) {
    double timer = 0;
    for (int i = 0; i < c.ticks; ++i) timer += 1.0 / 60;
    EXPECT_EQ(revealTarget(timer, c.count), c.want) << c.ticks << " ticks";
  }
}

TEST(BriefingTokens, TheRevealedPrefixEndsAfterTheLastToken) {
  const std::string text = "a\n\nb";
  std::vector<std::string_view> words;
  std::vector<std::int64_t> ends;
  splitBriefingWordsWithEnds(words, &ends, text);
  EXPECT_EQ(revealedText(text, ends, 0, false), "");
  EXPECT_EQ(revealedText(text, ends, 1, false), "a");
  EXPECT_EQ(revealedText(text, ends, 2, false), "a\n\n");
  EXPECT_EQ(revealedText(text, ends, 3, false), "a\n\nb");
  EXPECT_EQ(revealedText(text, ends, 0, true), "a\n\nb");
  const std::vector<std::int64_t> outside{99};
  EXPECT_EQ(revealedText(text, outside, 1, false), "a\n\nb") << "an end past the text shows it all";
}

TEST(BriefingLayout, TheDesktopPlacesTitleRulePortraitTextAndPrompt) {
  game::UILayoutMetrics m;
  m.Screen = m.Safe = {0, 0, 1920, 1080};
  m.MinTouchTarget = 42;
  const briefingLayout l = briefingLayoutFor(m, 100);
  EXPECT_EQ(l.CenterX, 960);
  EXPECT_EQ(l.TitleY, 180);
  EXPECT_EQ(l.RuleY, 258);
  EXPECT_EQ(l.PromptY, 1000);
  EXPECT_EQ(l.PortraitX, 60);
  EXPECT_EQ(l.PortraitY, 274);
  EXPECT_EQ(l.PortraitScale, 1);
  EXPECT_EQ(l.TextX, 400);
  EXPECT_EQ(l.TextY, 274);
  EXPECT_EQ(l.TextW, 1460);
  EXPECT_EQ(l.TextH, 702);
  m.Safe = {0, 0, 1920, 500};
  const briefingLayout shortScreen = briefingLayoutFor(m, 150);
  EXPECT_EQ(shortScreen.TitleY, 125);
  EXPECT_LT(shortScreen.PortraitScale, 1) << "the portrait shrinks to fit above the prompt";
}

TEST(BriefingTokens, AnEarlyHeroGetsItsOwnStageOneText) {
  data::Init();
  EXPECT_TRUE(heroAlreadySelectedBriefingText("hero_overture").starts_with("Still me. The grid's compromised,"));
  EXPECT_EQ(heroAlreadySelectedBriefingText("no_such_hero"),
            "Hello. I'm ZAVO.\n\nYou've made your choice early. Efficient.");
}

constexpr SoundType kTick = static_cast<SoundType>(audio::SoundType::TransmissionTick);

class Briefing : public testing::BuildTest {
 protected:
  void SetUp() override {
    BuildTest::SetUp();
    saves.selectedHero = "hero_overture";
    scene->SetSaveManager(&saves);
    audio.sounds.reserve(4096);
  }
  void TearDown() override {
    scene->OnExit();
    scene.reset();
  }
  void Enter(std::int64_t level) {
    scene->SetLevel(level);
    scene->mcpForcedSeed = 11;
    scene->OnEnter();
  }
  void Tick(bool confirm = false) {
    BuildInputFrame in;
    in.pressed[static_cast<std::size_t>(GameAction::Confirm)] = confirm;
    scene->updateBriefing(1.0 / 60, in);
  }
  nlohmann::json State() { return nlohmann::json::parse(scene->MCPStateJSON(false, 0)); }
  testing::RecordingSaveManager saves;
};

TEST_F(Briefing, StageOneTypesItsTextThenEndsInPlayWithTheIntro) {
  Enter(1);
  ASSERT_EQ(scene->state, GameState::Briefing);
  EXPECT_EQ(State()["state"], "briefing");
  EXPECT_TRUE(scene->briefing.text.starts_with("Still me. The grid's compromised,"));
  EXPECT_EQ(scene->briefing.words.size(), 33u);
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_EQ(scene->briefing.wordIdx, 0);
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_EQ(scene->briefing.wordIdx, 1);
  for (int i = 0; i < 54; ++i) Tick();
  EXPECT_EQ(scene->briefing.wordIdx, 18);
  EXPECT_EQ(audio.Count(kTick), 6);
  EXPECT_FALSE(scene->briefing.done);

  Tick(true);  // skips the typing
  EXPECT_TRUE(scene->briefing.done);
  EXPECT_EQ(scene->briefing.wordIdx, 33);
  EXPECT_EQ(scene->briefingVisibleText(), scene->briefing.text);
  EXPECT_EQ(scene->state, GameState::Briefing);
  EXPECT_EQ(saves.Count("MarkTransmissionSeen"), 0);

  Tick(true);  // begins
  EXPECT_EQ(scene->state, GameState::Playing);
  EXPECT_EQ(saves.Count("MarkTransmissionSeen briefing_1"), 1);
  ASSERT_TRUE(scene->comms.active);
  EXPECT_EQ(scene->comms.id, "intro_1");
  const nlohmann::json s = State();
  EXPECT_EQ(s["state"], "playing");
  EXPECT_EQ(s["overlay_blocking"], true);
  EXPECT_EQ(s["overlay_id"], "intro_1");
  EXPECT_EQ(s["blockers"][0]["id"], "aria_transmission");
}

TEST_F(Briefing, AStageWithoutABriefingStartsWithItsIntro) {
  Enter(3);
  EXPECT_EQ(scene->state, GameState::Playing);
  ASSERT_TRUE(scene->comms.active);
  EXPECT_EQ(scene->comms.id, "intro_3");
}

TEST_F(Briefing, WithoutAProfileOrOutsideTheCampaignNothingIsShown) {
  scene->SetSaveManager(nullptr);
  Enter(1);
  EXPECT_EQ(scene->state, GameState::Playing);
  EXPECT_FALSE(scene->comms.active);
  scene->OnExit();
  scene->SetSaveManager(&saves);
  scene->SetMode(static_cast<std::int64_t>(GameMode::Tutorial));
  Enter(1);
  EXPECT_EQ(scene->state, GameState::Playing);
  EXPECT_FALSE(scene->comms.active);
  scene->OnExit();
  scene->SetMode(static_cast<std::int64_t>(GameMode::Normal));
  scene->mcpSkipBriefing = true;
  Enter(1);
  EXPECT_EQ(scene->state, GameState::Playing);
  EXPECT_FALSE(scene->comms.active) << "the automation's skip shows neither briefing nor intro";
  EXPECT_FALSE(scene->mcpSkipBriefing) << "the skip serves one entry";
}

TEST_F(Briefing, StageTwoTypesItsOwnBriefingAndBeginsOnAClick) {
  Enter(2);
  ASSERT_EQ(scene->state, GameState::Briefing);
  EXPECT_EQ(scene->briefing.id, "briefing_2");
  scene->briefing.timer = 1000;
  Tick();
  EXPECT_TRUE(scene->briefing.done) << "the clock reveals every token";
  BuildInputFrame click;
  click.leftPressed = true;
  scene->updateBriefing(1.0 / 60, click);
  EXPECT_EQ(scene->state, GameState::Playing) << "a click anywhere confirms";
  EXPECT_EQ(scene->comms.id, "intro_2");
}

TEST_F(Briefing, StageOneWithoutAHeroHandsTheDoctrinePhaseStraightOn) {
  saves.selectedHero.clear();
  Enter(1);
  ASSERT_EQ(scene->state, GameState::Briefing);
  EXPECT_TRUE(scene->briefing.text.starts_with("Conductor? Good."));
  Tick(true);
  Tick(true);
  EXPECT_EQ(scene->briefing.phase, 1);
  EXPECT_EQ(scene->state, GameState::Briefing);
  Tick();
  EXPECT_EQ(scene->state, GameState::Playing);
}

TEST_F(Briefing, TheAutomationsStepsTypeTheBriefing) {
  Enter(1);
  scene->MCPSetFrozen(true);
  ASSERT_TRUE(scene->MCPStep(60).has_value());
  EXPECT_EQ(scene->briefing.wordIdx, 18);
  EXPECT_EQ(scene->replayTick, 0u) << "no simulation tick during the briefing";
}

}  // namespace
}  // namespace lq::gameplay
