#include "internal/scenes/gameplay/wave_pips.h"

#include <gtest/gtest.h>

namespace lq::gameplay {
namespace {

std::vector<std::int64_t> Waves(const WavePipSlots& pips) {
  std::vector<std::int64_t> out;
  for (int i = 0; i < WavePipSlots::kSlots; ++i) out.push_back(static_cast<std::int64_t>(pips.Raw(i) >> 44));
  return out;
}

TEST(WavePips, PackingClampsAndDropsResolvedWaves) {
  EXPECT_EQ(packWavePipSlot(3, 5, 5), 0u);
  EXPECT_EQ(packWavePipSlot(0, 0, 10), 0u);
  EXPECT_EQ(packWavePipSlot(4, 0, 0), 0u);
  EXPECT_EQ(packWavePipSlot(2'000'000, 0, 1) >> 44, 0xFFFFFu);
  EXPECT_EQ((packWavePipSlot(2, -2, 5) >> 22) & 0x3FFFFF, 0u);
}

TEST(WavePips, SeventhWaveEvictsTheOldest) {
  WavePipSlots pips;
  for (int w = 9; w >= 4; --w) pips.Begin(w, 3);
  pips.Begin(10, 3);
  EXPECT_EQ(Waves(pips), (std::vector<std::int64_t>{5, 6, 7, 8, 9, 10}));
}

TEST(WavePips, ReopeningRestartsTheCount) {
  WavePipSlots pips;
  pips.Begin(2, 4);
  pips.Drain(2);
  pips.Begin(2, 4);
  EXPECT_EQ(pips.LiveCount(), 1);
  EXPECT_EQ(pips.LoadDisplay().Slots[0].Drained, 0);
}

TEST(WavePips, AddAndDrain) {
  WavePipSlots pips;
  pips.Add(3, 3);  // no slot yet, one empty: opens one
  EXPECT_EQ(pips.LoadDisplay().Slots[0].Total, 3);
  pips.Begin(1, 1);
  pips.Begin(2, 2);
  EXPECT_EQ(Waves(pips), (std::vector<std::int64_t>{1, 2, 3, 0, 0, 0}));
  EXPECT_TRUE(pips.Drain(1));  // last enemy of wave 1: later waves move left
  EXPECT_EQ(Waves(pips), (std::vector<std::int64_t>{2, 3, 0, 0, 0, 0}));
  EXPECT_FALSE(pips.Drain(7));
  EXPECT_EQ(pips.LiveCount(), 2);

  WavePipSlots full;
  for (int w = 1; w <= 6; ++w) full.Begin(w, 1);
  full.Add(9, 3);
  EXPECT_EQ(Waves(full), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6}));
}

TEST(WavePips, SummaryWord) {
  WavePipSlots pips;
  pips.RefreshSnapshot(false, true);
  EXPECT_EQ(pips.Snapshot(), kPipCanSpawnBit);
  pips.Begin(1, 2);
  pips.RefreshSnapshot(true, false);
  EXPECT_EQ(pips.Snapshot(), 1u | kPipBusyBit);
}

TEST(WavePips, ReachableSlots) {
  EXPECT_EQ(wavePipReachableSlotCount(true, true, 1, 10, 1), 6);
  EXPECT_EQ(wavePipReachableSlotCount(false, false, 1, 10, 10), 1);
  EXPECT_EQ(wavePipReachableSlotCount(false, true, 1, 10, 8), 3);
}

}  // namespace
}  // namespace lq::gameplay
