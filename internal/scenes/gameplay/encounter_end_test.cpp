#include "internal/scenes/gameplay/encounter_end.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "internal/scenes/gameplay/event_ring.h"

namespace lq::gameplay {
namespace {

TEST(EncounterResults, StarsAndEndlessCrystals) {
  struct Case {
    std::int64_t lives, stars;
  };
  for (const Case c : {Case{20, 3}, Case{18, 2}, Case{17, 1}, Case{1, 1}}) {
    EXPECT_EQ(starsForLives(c.lives, 20), c.stars) << c.lives;
  }
  EXPECT_EQ(endlessDefeatCrystals(23, 20, 10), 16);
  EXPECT_EQ(endlessDefeatCrystals(12, 20, 4), 5);
  EXPECT_EQ(victoryTrack(30), 15);
  EXPECT_EQ(victoryTrack(15), 14);
  EXPECT_EQ(victoryTrack(7), 13);
  EXPECT_EQ(victoryTrack(75), 0);
}

TEST(EventRingTest, OverwritesTheOldestOnceFull) {
  auto ring = std::make_unique<EventRing>();
  for (std::uint32_t i = 0; i < EventRing::kCapacity + 2; ++i) ring->Record(i, "kill", "basic");
  EXPECT_EQ(ring->size(), EventRing::kCapacity);
  EXPECT_EQ(ring->Head(), 2u);
  EXPECT_EQ((*ring)[0].Tick, EventRing::kCapacity);
  EXPECT_EQ((*ring)[0].Seq, EventRing::kCapacity + 1);
  ring->Record(7, "boss_entrance", std::string(60, 'x'));
  EXPECT_EQ((*ring)[2].Detail().size(), 40u);  // long details are cut, never allocated
}

}  // namespace
}  // namespace lq::gameplay
