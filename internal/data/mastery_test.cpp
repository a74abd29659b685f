#include "internal/data/mastery.h"

#include <gtest/gtest.h>

#include <array>

#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class MasteryTest : public InitializedCatalogueTest {};

TEST_F(MasteryTest, OneChallengePerStage) {
  EXPECT_EQ(MasteryChallengeCount(), 75u);
  for (std::int64_t stage : {0, 76, -1}) EXPECT_EQ(GetMasteryChallenge(stage), nullptr) << stage;
  const MasteryChallengeDef* quad = GetMasteryChallenge(40);
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->Name, "Quad Core Crisis");
  EXPECT_EQ(quad->AllowedTowers, (std::vector<std::string>{"pulse", "splash", "sniper"}));
  EXPECT_EQ(GetMasteryChallenge(2)->TargetSeconds, 90);
  EXPECT_EQ(GetMasteryChallenge(3)->MaxTowers, 6);
  EXPECT_EQ(GetMasteryChallenge(70)->LivesMult, 0.33);
  std::array<int, 8> byKind{};
  for (std::int64_t stage = 1; stage <= 75; ++stage) {
    const MasteryChallengeDef* def = GetMasteryChallenge(stage);
    ASSERT_NE(def, nullptr) << stage;
    EXPECT_EQ(def->LevelID, stage);
    ++byKind.at(static_cast<std::size_t>(def->Type));
  }
  EXPECT_EQ(byKind, (std::array<int, 8>{12, 11, 10, 9, 4, 13, 7, 9}));
}

}  // namespace
}  // namespace lq::data
