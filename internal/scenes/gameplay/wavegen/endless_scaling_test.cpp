#include "internal/scenes/gameplay/wavegen/endless_scaling.h"

#include <gtest/gtest.h>

#include "base/detmath.h"

namespace lq::wavegen {
namespace {

double encounter(std::int64_t w, std::int64_t n) {
  return EndlessDifficultyMultiplier(w, n, 1, 0.18, 0.25, 0.05);
}

TEST(EndlessScaling, EncounterConstantsWithKnee20) {
  EXPECT_EQ(encounter(1, 20), 1.0);
  EXPECT_EQ(encounter(10, 20), 2.62);
  EXPECT_EQ(encounter(20, 20), 4.42);
  EXPECT_EQ(encounter(21, 20), 4.72);
  EXPECT_EQ(encounter(30, 20), 11.92);
  EXPECT_EQ(encounter(200, 20), 1669.42);
  EXPECT_NEAR(encounter(201, 20), 1774.25, 0.005);
  EXPECT_NEAR(encounter(220, 20), 5584.49, 0.005);
}

TEST(EndlessScaling, ExponentialPartStartsPast180) {
  double linearAndQuadratic = (19 * 0.18 + 1) + (0.25 + 0.05 * 181) * 181;
  EXPECT_EQ(encounter(201, 20), linearAndQuadratic * base::detmath::Exp(0.05));
  EXPECT_EQ(encounter(200, 20), (19 * 0.18 + 1) + (0.25 + 0.05 * 180) * 180);
}

TEST(EndlessScaling, KneeZeroIsAlreadyPastTheKnee) {
  EXPECT_NEAR(encounter(1, 0), 1.12, 1e-12);
}

TEST(EndlessScaling, BaseMultipliesTheWhole) {
  EXPECT_EQ(EndlessDifficultyMultiplier(30, 20, 2.5, 0.18, 0.25, 0.05), 11.92 * 2.5);
}

TEST(EndlessScaling, UpToTheKneeItIsTheLinearMultiplier) {
  for (std::int64_t w = 1; w <= 20; ++w) {
    EXPECT_EQ(EndlessDifficultyMultiplier(w, 20, 1.7, 0.18, 0.25, 0.05),
              DifficultyMultiplier(w, 1.7, 0.18))
        << w;
  }
  EXPECT_EQ(DifficultyMultiplier(10, 2, 0.18), 5.24);
}

}  // namespace
}  // namespace lq::wavegen
