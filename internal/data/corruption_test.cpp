#include "internal/data/corruption.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>

namespace lq::data {
namespace {

// Hands out scripted integers and counts how many were asked for.
class ScriptedSource : public Int63Source {
 public:
  explicit ScriptedSource(std::deque<std::int64_t> values) : values_(std::move(values)) {}
  std::int64_t Int63() override {
    ++draws;
    if (values_.empty()) return 0;
    std::int64_t v = values_.front();
    values_.pop_front();
    return v;
  }
  int draws = 0;

 private:
  std::deque<std::int64_t> values_;
};

// The integer whose quotient by 2^63 is u (exact for the fractions used here).
std::int64_t drawOf(double u) { return static_cast<std::int64_t>(u * 9223372036854775808.0); }

TEST(CorruptionTest, TableEntriesAreTheirIndex) {
  EXPECT_EQ(CorruptionEffects[0].Name, "");
  for (std::size_t i = 0; i < CorruptionEffects.size(); ++i) EXPECT_EQ(CorruptionEffects[i].ID, i);
  EXPECT_EQ(CorruptionEffects[15].Name, "DISPLACEMENT");
  EXPECT_EQ(CorruptionEffects[6].DurationMin[2], 30);
}

TEST(CorruptionTest, WeightsPerDepthAndBias) {
  for (CorruptionDepth d = 0; d < 3; ++d) EXPECT_EQ(CorruptionTotalWeight(d, 0), 108) << d;
  EXPECT_EQ(CorruptionTotalWeight(2, 1.0), 152);
  EXPECT_EQ(CorruptionTotalWeight(0, -1.0), 108);
  EXPECT_EQ(CorruptionTotalWeight(0, std::nan("")), 108);
  EXPECT_EQ(CorruptionTotalWeight(-3, 0.5), CorruptionTotalWeight(0, 0.5));
  EXPECT_EQ(CorruptionTotalWeight(7, 0.5), CorruptionTotalWeight(2, 0.5));
}

TEST(CorruptionTest, FirstDrawZeroPicksTheFirstEffectWithTwoDraws) {
  ScriptedSource source({0, drawOf(0.5)});
  CorruptionRoll roll = RollCorruptionEffect(source, 0, 0);
  EXPECT_EQ(roll.Effect, 1);
  EXPECT_EQ(roll.Duration, 22.5);
  EXPECT_EQ(source.draws, 2);
}

TEST(CorruptionTest, BoundaryGoesToTheNextEffect) {
  // 108 * u is exactly 12, effect 1's weight: its running sum is not above
  // the target, so effect 2 is chosen.
  const std::int64_t draw = drawOf(1.0 / 9.0);
  ASSERT_EQ(108 * (static_cast<double>(draw) / 9223372036854775808.0), 12.0);
  ScriptedSource source({draw, 0});
  EXPECT_EQ(RollCorruptionEffect(source, 0, 0).Effect, 2);
}

TEST(CorruptionTest, AQuotientOfOneIsDrawnAgain) {
  // The largest 63-bit integer divides to exactly 1.0 in double precision.
  ScriptedSource source({INT64_MAX, 0, 0});
  EXPECT_EQ(RollCorruptionEffect(source, 1, 0).Effect, 1);
  EXPECT_EQ(source.draws, 3);
}

TEST(CorruptionTest, DurationsStayInTheirRange) {
  ScriptedSource displaced({drawOf(0.999), drawOf(0.0)});
  CorruptionRoll low = RollCorruptionEffect(displaced, 0, 0);
  EXPECT_EQ(low.Effect, 15);
  EXPECT_EQ(low.Duration, 20);
  ScriptedSource wild({drawOf(0.999), drawOf(0.999999)});
  CorruptionRoll high = RollCorruptionEffect(wild, 2, 0);
  EXPECT_EQ(high.Effect, 15);
  EXPECT_LT(high.Duration, 50);
  EXPECT_GE(high.Duration, 30);
}

TEST(CorruptionTest, CategoryNames) {
  EXPECT_EQ(CorruptionCategoryName(0), "Negative");
  EXPECT_EQ(CorruptionCategoryName(1), "Positive");
  EXPECT_EQ(CorruptionCategoryName(2), "Chaotic");
  EXPECT_EQ(CorruptionCategoryName(3), "Unknown");
}

}  // namespace
}  // namespace lq::data
