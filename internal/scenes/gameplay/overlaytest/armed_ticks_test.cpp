// The screens over an encounter allocate nothing once the encounter is armed:
// stage 1 entered as the program enters it, then 600 ticks through the typed
// briefing, the intro transmission and the pause menu, driven by the keys.
// The road is taken twice and the second time measured: the first loads the
// process's fonts and measuring caches, as the title and hub screens do
// before any encounter in the program.
#include "base/testing/alloc_counter.h"
#include "internal/scenes/gameplay/overlaytest/display_test_fixture.h"

namespace lq::gameplay::display {
namespace {

struct Press {
  int tick;
  engine::Key key;
};

constexpr Press kScript[] = {
    {60, engine::KeyEnter},       // skips the briefing's typing
    {62, engine::KeyEnter},       // begins: the intro transmission opens
    {120, engine::KeyEnter},      // completes the intro's text
    {122, engine::KeyEnter},      // fades it out
    {200, engine::KeyEscape},     // pauses with the menu
    {230, engine::KeyArrowUp},    // to the last row
    {240, engine::KeyArrowDown},  // back to RESUME
    {245, engine::KeyArrowDown},  // to SETTINGS
    {260, engine::KeyEnter},      // opens it
    {270, engine::KeyEscape},     // back to the list
    {300, engine::KeyEscape},     // resumes
};

class ArmedTicks : public DisplayTest {
 protected:
  // Allocations over the road's armed ticks.
  std::uint64_t Road() {
    Scene s;
    Enter(s, GameMode::Normal, 1);
    EXPECT_TRUE(s.capacityFrozen);
    EXPECT_EQ(s.state, GameState::Briefing);
    std::size_t next = 0;
    std::uint64_t allocations = 0;
    for (int tick = 0; tick < 600; ++tick) {
      const bool press = next < std::size(kScript) && kScript[next].tick == tick;
      base::testing::AllocationProbe probe;
      Tick(s, press ? kScript[next].key : engine::Key{}, press);
      allocations += probe.Count();
      if (press) ++next;
      if (tick == 59) EXPECT_EQ(s.state, GameState::Briefing);
      if (tick == 62) EXPECT_EQ(s.comms.id, "intro_1");
      if (tick == 150) EXPECT_FALSE(s.comms.active);
      if (tick == 242) EXPECT_EQ(s.pause.selected, kPauseResume);
      if (tick == 250) EXPECT_EQ(s.pause.selected, kPauseSettings);
      if (tick == 265) EXPECT_TRUE(s.pause.settings);
      if (tick == 280) EXPECT_TRUE(s.pause.open && !s.pause.settings);
    }
    EXPECT_EQ(s.state, GameState::Playing);
    EXPECT_FALSE(s.pause.open);
    EXPECT_GT(s.replayTick, 100u) << "play ran after the menu";
    s.OnExit();
    return allocations;
  }
};

TEST_F(ArmedTicks, ThroughBriefingTransmissionAndMenuNothingIsAllocated) {
  Road();
  EXPECT_EQ(saves.Count("MarkTransmissionSeen briefing_1"), 1);
  EXPECT_EQ(saves.Count("MarkTransmissionSeen intro_1"), 1);
  EXPECT_EQ(Road(), 0u) << "allocations over 600 armed ticks";
}

}  // namespace
}  // namespace lq::gameplay::display
