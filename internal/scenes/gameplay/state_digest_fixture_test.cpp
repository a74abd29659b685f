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

}  // namespace
}  // namespace lq::gameplay
