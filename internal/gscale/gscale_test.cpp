#include "internal/gscale/gscale.h"

#include <gtest/gtest.h>

namespace lq::gscale {
namespace {

class GscaleTest : public ::testing::Test {
 protected:
  void TearDown() override { SetLayoutScale(1.0); }
};

TEST_F(GscaleTest, StartsAtOneSoPixelsEqualReferenceUnits) {
  EXPECT_DOUBLE_EQ(LayoutScale(), 1.0);
  EXPECT_DOUBLE_EQ(S(123.5), 123.5);
}

TEST_F(GscaleTest, ScalesBothWaysAndNarrows) {
  SetLayoutScale(1.5);
  EXPECT_DOUBLE_EQ(S(1000), 1500);
  EXPECT_FLOAT_EQ(S32(200), 300.0f);
  EXPECT_DOUBLE_EQ(Unscale(1500), 1000);
}

TEST_F(GscaleTest, ZeroScaleLeavesPixelsUndivided) {
  SetLayoutScale(0);
  EXPECT_DOUBLE_EQ(Unscale(42), 42);
  EXPECT_DOUBLE_EQ(S(42), 0);
}

}  // namespace
}  // namespace lq::gscale
