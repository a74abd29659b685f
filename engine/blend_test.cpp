#include "engine/blend.h"

#include <gtest/gtest.h>

#include "engine/internal/graphicsdriver/graphics.h"

namespace engine {
namespace {

namespace gd = graphicsdriver;

TEST(BlendTest, ZeroAndSourceOverAgreeButDiffer) {
  EXPECT_EQ(Blend{}.internalBlend(), gd::kBlendSourceOver);
  EXPECT_EQ(BlendSourceOver.internalBlend(), gd::kBlendSourceOver);
  EXPECT_NE(Blend{}, BlendSourceOver);
}

TEST(BlendTest, PresetsMatchTheDriverRecords) {
  EXPECT_EQ(BlendCopy.internalBlend(), gd::kBlendCopy);
  EXPECT_EQ(BlendClear.internalBlend(), gd::kBlendClear);
  const std::pair<Blend, std::array<int, 4>> cases[] = {
      {BlendDestination, {0, 0, 1, 1}}, {BlendDestinationOver, {9, 9, 1, 1}}, {BlendSourceIn, {8, 8, 0, 0}},
      {BlendDestinationIn, {0, 0, 4, 4}}, {BlendSourceOut, {9, 9, 0, 0}},     {BlendDestinationOut, {0, 0, 5, 5}},
      {BlendSourceAtop, {8, 8, 5, 5}},    {BlendDestinationAtop, {9, 9, 4, 4}}, {BlendXor, {9, 9, 5, 5}},
      {BlendLighter, {1, 1, 1, 1}},
  };
  for (const auto& [b, codes] : cases) {
    const gd::Blend d = b.internalBlend();
    EXPECT_EQ((std::array<int, 4>{d.BlendFactorSourceRGB, d.BlendFactorSourceAlpha, d.BlendFactorDestinationRGB,
                                  d.BlendFactorDestinationAlpha}),
              codes);
    EXPECT_EQ(internalBlendToBlend(d), b);
  }
}

TEST(BlendTest, CompositeModes) {
  const gd::Blend m = compositeModeBlend(CompositeModeMultiply).internalBlend();
  EXPECT_EQ(m, (gd::Blend{gd::BlendFactorDestinationColor, gd::BlendFactorDestinationColor, gd::BlendFactorZero,
                          gd::BlendFactorZero, gd::BlendOperationAdd, gd::BlendOperationAdd}));
  EXPECT_EQ(drawBlend(CompositeModeCopy, BlendLighter), gd::kBlendCopy);
  EXPECT_EQ(drawBlend(CompositeModeCustom, BlendLighter), BlendLighter.internalBlend());
}

TEST(BlendTest, DefaultOnlyInOneField) {
  Blend b = BlendCopy;
  b.BlendFactorDestinationRGB = BlendFactorDefault;
  b.BlendOperationRGB = BlendOperationReverseSubtract;
  const gd::Blend d = b.internalBlend();
  EXPECT_EQ(d.BlendFactorDestinationRGB, gd::BlendFactorOneMinusSourceAlpha);
  EXPECT_EQ(d.BlendFactorSourceRGB, gd::BlendFactorOne);
  EXPECT_EQ(d.BlendFactorDestinationAlpha, gd::BlendFactorZero);
  EXPECT_EQ(d.BlendOperationRGB, gd::BlendOperationReverseSubtract);
}

TEST(BlendDeathTest, InvalidValues) {
  EXPECT_DEATH(compositeModeBlend(static_cast<CompositeMode>(15)), "engine: invalid composite mode: 15");
  EXPECT_DEATH(compositeModeBlend(CompositeModeCustom), "engine: invalid composite mode: 0");
  EXPECT_DEATH(internalBlendFactor(static_cast<BlendFactor>(11), true), "engine: invalid blend factor: 11");
  EXPECT_DEATH(internalBlendOperation(static_cast<BlendOperation>(5)), "engine: invalid blend operation: 5");
  EXPECT_DEATH(internalBlendFactorToBlendFactor(static_cast<gd::BlendFactor>(10)), "engine: invalid blend factor: 10");
}

}  // namespace
}  // namespace engine
