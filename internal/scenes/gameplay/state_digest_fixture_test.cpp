// The state digest on the synthetic armed encounter (512 towers, 2,000
// enemies, about 4,000 shots): one worker and four give the same digest at
// every tick, and no armed tick allocates.
#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "internal/scenes/gameplay/combattest/armed_encounter.h"

namespace lq::gameplay {
namespace {

TEST(ArmedEncounterDigest, OneAndFourWorkersAgreeAndNoTickAllocates) {
  constexpr int kTicks = 90;
  std::vector<std::string> single;
  {
    combattest::ArmedEncounter enc(1, true);
    for (int i = 0; i < kTicks; ++i) {
      base::testing::AllocationProbe probe;
      enc.Tick();
      ASSERT_EQ(probe.Count(), 0u) << "tick " << i + 1 << " with one worker";
      single.push_back(enc.StateDigest());
    }
  }
  combattest::ArmedEncounter enc(4, true);
  ASSERT_EQ(enc.combat().towers.size(), 512u);
  for (int i = 0; i < kTicks; ++i) {
    base::testing::AllocationProbe probe;
    enc.Tick();
    ASSERT_EQ(probe.Count(), 0u) << "tick " << i + 1 << " with four workers";
    ASSERT_EQ(enc.StateDigest(), single[static_cast<std::size_t>(i)]) << "tick " << i + 1;
  }
  EXPECT_GE(enc.combat().projectiles.size(), 3000u);
}

// The digests this encounter has always played to: work on the speed of the
// tick must leave every one of them as it is. A change to the towers',
// enemies' or shots' rules moves them; record the new ones only then.
TEST(ArmedEncounterDigest, PlaysAsRecorded) {
  struct Checkpoint {
    std::uint32_t tick;
    const char* digest;
  };
  constexpr Checkpoint kRecorded[] = {
      {1, "06ea6301b2be5625c06bd0f9de1eb0a0e1bd45792a721674b74b28f76f2c558d"},
      {30, "bac2ac11af92cbabf456953d113ef85b3ec4516be762c79a6007ae6ffac8cd6e"},
      {90, "e0df5a31ae334cc8186d59e72fa52b256d642ef27125b8eecc66d3f02d12e802"},
      {200, "2276874e5ca74d1c0271ee30e21bf7c40ed919a078f2385fc218fdaa728e615e"},
      {400, "a7573577afca1c948713a9a7953f43eb37b44d806eeacb0dfa35f4a1cedd99b8"},
  };
  for (std::int64_t workers : {1, 4}) {
    combattest::ArmedEncounter enc(workers, true);
    for (const Checkpoint& c : kRecorded) {
      while (enc.tick() < c.tick) enc.Tick();
      EXPECT_EQ(enc.StateDigest(), c.digest) << "tick " << c.tick << ", " << workers << " workers";
    }
  }
}

}  // namespace
}  // namespace lq::gameplay
