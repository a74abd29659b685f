#include "internal/scenes/gameplay/waves_preview.h"

#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/scenes/gameplay/package_tables.h"

namespace lq::gameplay {
namespace {

TEST(WaveStatusText, TenthsOfASecond) {
  std::array<char, 32> buf{};
  EXPECT_EQ(getWaveStatusText(buf, "cooldown", 53), "5.3s");
  EXPECT_EQ(getWaveStatusText(buf, "cooldown", 120), "12.0s");
  EXPECT_EQ(getWaveStatusText(buf, "cooldown", 0), "0.0s");
  EXPECT_EQ(getWaveStatusText(buf, "other", 5), "");
}

class WavePreviewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data::Init();
    gameplay::Init();
  }
};

TEST_F(WavePreviewTest, CompositionSumsTheWavesInFlightLargestFirst) {
  std::vector<data::WaveDef> waves(2);
  waves[0].Spawns = {{.EnemyID = "fast", .Count = 3}, {.EnemyID = "basic", .Count = 2}};
  waves[1].Spawns = {{.EnemyID = "basic", .Count = 2}, {.EnemyID = "tank", .Count = 0}};
  WavePipSlots pips;
  pips.Begin(1, 5);
  pips.Begin(2, 2);
  WavePreview preview;
  int lookups = 0;
  const auto lookup = [&](std::int64_t n) {
    ++lookups;
    return &waves[static_cast<std::size_t>(n - 1)];
  };
  preview.rebuildCurrentWaveComp(pips.LoadDisplay(), 2, lookup);
  ASSERT_EQ(preview.Composition().size(), 2u);
  EXPECT_EQ(preview.Composition()[0].Name, "Drone");  // basic: 4
  EXPECT_EQ(preview.Composition()[0].Count, 4);
  EXPECT_EQ(preview.Composition()[1].Count, 3);
  pips.Drain(1);  // drained counts are no part of the key
  preview.rebuildCurrentWaveComp(pips.LoadDisplay(), 2, lookup);
  EXPECT_EQ(lookups, 2);
}

TEST_F(WavePreviewTest, RosterFollowsTheRankOrder) {
  wavegen::ActiveWave running;
  running.WaveDef.Spawns = {{.EnemyID = "bomber", .Count = 1}, {.EnemyID = "basic", .Count = 9}};
  data::EnemyDef flyer = *data::GetEnemy("flying");
  Enemy e;
  e.Def = &flyer;
  std::vector<Enemy*> live = {&e};
  WavePreview preview;
  preview.rebuildThreatIcons({&running, 1}, live);
  ASSERT_EQ(preview.Threats().size(), 2u);
  EXPECT_EQ(preview.Threats()[0].name, "AIR");
  EXPECT_EQ(preview.Threats()[1].name, "BMBR");
}

}  // namespace
}  // namespace lq::gameplay
