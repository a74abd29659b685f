#include "internal/scenes/gameplay/package_tables.h"

#include <gtest/gtest.h>

#include "internal/data/enemies.h"
#include "internal/data/init.h"
#include "internal/data/levels.h"

namespace lq::gameplay {
namespace {

class PackageTablesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void SetUp() override { buildPackageTables({kEnemies, kLevels, 30}); }
  static constexpr std::size_t kEnemies = 40, kLevels = 75;
};

TEST_F(PackageTablesTest, NumberedLabelsRunOneOrTwoPastTheirCounts) {
  auto overflow = threatOverflowLabels();
  ASSERT_EQ(overflow.size(), kEnemies + 1);
  EXPECT_EQ(overflow.front(), "");
  EXPECT_EQ(overflow.back(), "+40");
  EXPECT_EQ(threatOverflowLabel(3), "+3");
  EXPECT_EQ(threatOverflowLabel(41), "+?");
  auto mazes = mazeLabels();
  ASSERT_EQ(mazes.size(), 32u);
  EXPECT_EQ(mazes.front(), "");
  EXPECT_EQ(mazes.back(), "MAZE 31");
  ASSERT_EQ(stageLabels().size(), kLevels + 2);
  EXPECT_EQ(stageLabels().back(), "STAGE 76");
  EXPECT_EQ(stageLabel(-1), "");
  EXPECT_EQ(percentLabel(0), "0%");
  EXPECT_EQ(percentLabel(100), "100%");
}

TEST_F(PackageTablesTest, OverflowLabelsCoverTheWholeEnemyTable) {
  const std::size_t E = data::EnemyTable().size();
  buildPackageTables({E, data::Levels().size(), 0});
  ASSERT_EQ(threatOverflowLabels().size(), E + 1);
  EXPECT_EQ(threatOverflowLabels().back(), "+" + std::to_string(E));
  EXPECT_EQ(mazeLabels().size(), 2u);
}

TEST_F(PackageTablesTest, HeatLabelsAndTiers) {
  struct Case {
    std::int64_t heat;
    const char* tier;
    const char* label;
  };
  for (Case c : {Case{-3, "HEAT 0/30 // COOL", "HEAT 0/30"}, Case{0, "HEAT 0/30 // COOL", "HEAT 0/30"},
                 Case{5, "HEAT 5/30 // WARM", "HEAT 5/30"}, Case{6, "HEAT 6/30 // RISING", "HEAT 6/30"},
                 Case{15, "HEAT 15/30 // HOT", "HEAT 15/30"}, Case{16, "HEAT 16/30 // CRITICAL", "HEAT 16/30"},
                 Case{25, "HEAT 25/30 // MELTDOWN", "HEAT 25/30"}, Case{26, "HEAT 26/30 // REDLINE", "HEAT 26/30"},
                 Case{31, "HEAT 30/30 // REDLINE", "HEAT 30/30"}}) {
    EXPECT_EQ(rogueHeatTierLabel(c.heat), c.tier) << c.heat;
    EXPECT_EQ(rogueHeatLabel(c.heat), c.label) << c.heat;
  }
}

TEST_F(PackageTablesTest, EqualizerRampTruncates) {
  EXPECT_EQ(equalizerColor(0), (engine::RGBA{255, 0, 255, 255}));
  EXPECT_EQ(equalizerColor(12), (engine::RGBA{50, 204, 255, 255}));
  EXPECT_EQ(equalizerColor(15), (engine::RGBA{0, 255, 255, 255}));
}

TEST_F(PackageTablesTest, CatalogueLookups) {
  EXPECT_EQ(supportAlertOrder("boss"), 0);
  EXPECT_EQ(supportAlertOrder("bomber"), 15);
  EXPECT_EQ(supportAlertOrder("basic"), -1);
  EXPECT_TRUE(threatCounterHint("warden").starts_with("Counter: "));
  EXPECT_EQ(threatCounterHint("basic"), "");
  const data::EnemyDef* basic = data::GetEnemy("basic");
  ASSERT_NE(basic, nullptr);
  std::string lower = basic->Name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(wavePreviewEnemySortName("basic"), lower);
  EXPECT_EQ(wavePreviewEnemySortName("made_up_kind"), "made_up_kind");
  EXPECT_EQ(towerLevelName("Pulse Emitter", 2), "Pulse Emitter ***");
  EXPECT_EQ(towerLevelName("Pulse Emitter", 9), "Pulse Emitter ****");
  EXPECT_EQ(towerLevelName("No Such Emitter", 1), "No Such Emitter");
}

}  // namespace
}  // namespace lq::gameplay
