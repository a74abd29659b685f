// The screens over an encounter allocate nothing once the encounter is armed:
// stage 1 entered as the program enters it, then 600 ticks through the typed
// briefing, the intro transmission, the pause menu and the won stage's report,
// driven by the keys and drawn after every twentieth, and then 100 frames of
// that report, each after its tick. The road is taken twice and the second
// time measured: the first loads the process's fonts and measuring caches, as
// the title and hub screens do before any encounter in the program. All
// along, the capacity freeze watchdog sees no store grow.
#include "base/testing/alloc_counter.h"
#include "internal/scenes/gameplay/overlaytest/display_test_fixture.h"

namespace lq::gameplay::display {
namespace {

struct Press {
  int tick;
  engine::Key key;
};

constexpr Press kScript[] = {
    {60, engine::KeyEnter},        // skips the briefing's typing
    {62, engine::KeyEnter},        // begins: the intro transmission opens
    {120, engine::KeyEnter},       // completes the intro's text
    {122, engine::KeyEnter},       // fades it out
    {150, engine::KeyEscape},      // pauses with the menu
    {170, engine::KeyArrowUp},     // to the last row
    {175, engine::KeyArrowDown},   // back to RESUME
    {180, engine::KeyArrowDown},   // to SETTINGS
    {190, engine::KeyEnter},       // opens it
    {196, engine::KeyEscape},      // back to the list
    {205, engine::KeyEscape},      // resumes
    {470, engine::KeyArrowDown},   // into the report's footer
    {480, engine::KeyArrowRight},  // to RETRY
    {490, engine::KeyArrowRight},  // to STAGE 2
    {500, engine::KeyArrowLeft},   // back to RETRY
    {510, engine::KeyArrowLeft},   // back to MENU
    {520, engine::KeyArrowUp},     // out of the footer
};

// The tick at which every wave counts as sent and beaten: the win holds from
// the next tick, and the report follows the result delay.
constexpr int kWavesBeaten = 210;

class ArmedTicks : public DisplayTest {
 protected:
  // Allocations over the road's armed ticks; the scene is left on its report.
  std::uint64_t Road(Scene& s) {
    Enter(s, GameMode::Normal, 1);
    EXPECT_TRUE(s.capacityFrozen);
    EXPECT_EQ(s.state, GameState::Briefing);
    std::size_t next = 0;
    std::uint64_t allocations = 0;
    for (int tick = 0; tick < 600; ++tick) {
      const bool press = next < std::size(kScript) && kScript[next].tick == tick;
      if (tick == kWavesBeaten) {
        EXPECT_TRUE(s.enemies.empty());
        s.waveMgr.number = static_cast<std::int64_t>(s.waves.size());
        // The same play time on both roads, whatever the machine's pace.
        s.levelStartTime = std::chrono::steady_clock::now() - std::chrono::milliseconds(95'500);
      }
      base::testing::AllocationProbe probe;
      Tick(s, press ? kScript[next].key : engine::Key{}, press);
      if (tick % 20 == 19) DrawAll(s, frame);
      allocations += probe.Count();
      if (tick % 20 == 19) (void)frame.image->At(0, 0);
      if (press) ++next;
      Check(s, tick);
    }
    EXPECT_EQ(s.state, GameState::Victory);
    EXPECT_FALSE(s.endScreen.tabs.footerFocused);
    EXPECT_EQ(s.endScreen.tabs.focusedAction, 0);
    EXPECT_FALSE(s.pause.open);
    return allocations;
  }

  // What the road has reached by the end of this tick.
  static void Check(const Scene& s, int tick) {
    switch (tick) {
      case 59:
        EXPECT_EQ(s.state, GameState::Briefing);
        break;
      case 62:
        EXPECT_EQ(s.comms.id, "intro_1");
        break;
      case 145:
        EXPECT_FALSE(s.comms.active);
        break;
      case 177:
        EXPECT_EQ(s.pause.selected, kPauseResume);
        break;
      case 185:
        EXPECT_EQ(s.pause.selected, kPauseSettings);
        break;
      case 193:
        EXPECT_TRUE(s.pause.settings);
        break;
      case 200:
        EXPECT_TRUE(s.pause.open && !s.pause.settings);
        break;
      case 209:
        EXPECT_EQ(s.state, GameState::Playing);
        break;
      case 300:
        EXPECT_GT(s.endScreen.victoryDelayTimer, 0) << "the result delay runs";
        break;
      case 475:
        EXPECT_TRUE(s.endScreen.tabs.footerFocused);
        break;
      case 495:
        EXPECT_EQ(s.endScreen.tabs.focusedAction, 2);
        break;
      case 505:
        EXPECT_EQ(s.endScreen.tabs.focusedAction, 1);
        break;
      default:
        break;
    }
  }

  // Allocations over the report's frames, each after its tick; halfway, the
  // keys turn to the next tab. Each frame's commands run before the next.
  std::uint64_t ReportFrames(Scene& s, int n) {
    std::uint64_t allocations = 0;
    for (int i = 0; i < n; ++i) {
      base::testing::AllocationProbe probe;
      Tick(s, engine::KeyArrowRight, i == n / 2);
      DrawAll(s, frame);
      allocations += probe.Count();
      (void)frame.image->At(0, 0);
    }
    return allocations;
  }

  // The application's one frame target, used by every frame.
  Frame frame;
};

TEST_F(ArmedTicks, ThroughBriefingTransmissionMenuAndReportNothingIsAllocated) {
  {
    Scene warm;
    Road(warm);
    ReportFrames(warm, 5);
    warm.OnExit();
  }
  EXPECT_EQ(saves.Count("MarkTransmissionSeen briefing_1"), 1);
  EXPECT_EQ(saves.Count("MarkTransmissionSeen intro_1"), 1);

  Scene s;
  EXPECT_EQ(Road(s), 0u) << "allocations over 600 armed ticks";
  EXPECT_EQ(ReportFrames(s, 100), 0u) << "allocations over 100 report frames";
  EXPECT_EQ(s.endScreen.tabs.activeTab, endScreenTab::Towers);
  EXPECT_EQ(s.capacityFreeze.checks, 700u) << "one observation per frame update";
  EXPECT_EQ(s.capacityFreeze.breaches, 0u) << "a store grew past its prepared capacity";
  DrawAll(s, frame);
  frame.Read("armed_report.png");
  // The report's green VICTORY from the header's corner (118, 70).
  EXPECT_TRUE(anyBrighter(frame, 118, 70, 330, 110, 300)) << "VICTORY";
  EXPECT_GT(frame.At(140, 90).G, frame.At(140, 90).R);
  s.OnExit();
}

}  // namespace
}  // namespace lq::gameplay::display
