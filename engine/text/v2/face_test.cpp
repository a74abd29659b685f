#include "engine/text/v2/face.h"

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/v2/fixture_test.h"
#include "engine/text/v2/source_state.h"

namespace engine::text {
namespace {

using testing::DejaVuFace;

std::string LE(uint32_t tag, uint32_t value) {
  std::string s;
  for (uint32_t v : {tag, value}) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  }
  return s;
}

TEST(TagTest, ReadsMostSignificantByteFirst) {
  EXPECT_EQ(Tag("wght").Value(), 0x77676874u);
  EXPECT_EQ(Tag("wght").String(), "wght");
  EXPECT_EQ(Tag(0x6B65726Eu).String(), "kern");
}

TEST(GoTextFaceTest, VariationsStaySortedAndTheirStringIsCanonical) {
  GoTextFace f;
  f.SetVariation(Tag("wght"), 700);
  f.SetVariation(Tag("opsz"), 12);
  ASSERT_EQ(f.variations().size(), 2u);
  EXPECT_EQ(f.variations()[0].first, Tag("opsz"));
  EXPECT_EQ(f.variations()[1].first, Tag("wght"));
  const std::string_view s = f.ensureVariationsString();
  EXPECT_EQ(s.size(), 16u);
  EXPECT_EQ(s, LE(Tag("opsz").Value(), std::bit_cast<uint32_t>(12.0f)) +
                   LE(Tag("wght").Value(), std::bit_cast<uint32_t>(700.0f)));
}

TEST(GoTextFaceTest, SettingTheSameValueKeepsTheCanonicalString) {
  GoTextFace f;
  f.SetVariation(Tag("wght"), 700);
  const char* kept = f.ensureVariationsString().data();
  f.SetVariation(Tag("wght"), 700);
  EXPECT_EQ(f.ensureVariationsString().data(), kept);
  f.SetVariation(Tag("wght"), 400);
  EXPECT_EQ(f.ensureVariationsString(), LE(Tag("wght").Value(), std::bit_cast<uint32_t>(400.0f)));
}

TEST(GoTextFaceTest, SettingNaNAgainKeepsOneEntry) {
  GoTextFace f;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  f.SetVariation(Tag("wght"), nan);
  const std::string first(f.ensureVariationsString());
  f.SetVariation(Tag("wght"), nan);
  EXPECT_EQ(f.variations().size(), 1u);
  EXPECT_EQ(f.ensureVariationsString(), first);
}

TEST(GoTextFaceTest, RemovingKeepsOrderAndAMissingTagChangesNothing) {
  GoTextFace f;
  f.SetFeature(Tag("liga"), 0);
  f.SetFeature(Tag("kern"), 1);
  f.SetFeature(Tag("smcp"), 1);
  const char* kept = f.ensureFeaturesString().data();
  f.RemoveFeature(Tag("zzzz"));
  f.RemoveFeature(Tag("aaaa"));
  EXPECT_EQ(f.ensureFeaturesString().data(), kept);
  f.RemoveFeature(Tag("liga"));
  ASSERT_EQ(f.features().size(), 2u);
  EXPECT_EQ(f.features()[0].first, Tag("kern"));
  EXPECT_EQ(f.features()[1].first, Tag("smcp"));
  EXPECT_EQ(f.ensureFeaturesString(), LE(Tag("kern").Value(), 1) + LE(Tag("smcp").Value(), 1));
  f.RemoveFeature(Tag("kern"));
  f.RemoveFeature(Tag("smcp"));
  EXPECT_EQ(f.ensureFeaturesString(), "");
}

TEST(Float64CacheBitsTest, ZerosAndNaNsCollapse) {
  EXPECT_EQ(float64CacheBits(0.0), 0u);
  EXPECT_EQ(float64CacheBits(-0.0), 0u);
  EXPECT_EQ(float64CacheBits(std::numeric_limits<double>::quiet_NaN()), 0x7FF0000000000001u);
  EXPECT_EQ(float64CacheBits(-std::numeric_limits<double>::quiet_NaN()), 0x7FF0000000000001u);
  EXPECT_EQ(float64CacheBits(12.0), std::bit_cast<uint64_t>(12.0));
  EXPECT_NE(float64CacheBits(12.0), float64CacheBits(12.000001));
}

TEST(OutputCacheKeyTest, KeysHoldEverythingShapingDependsOn) {
  GoTextFace f = DejaVuFace(12);
  f.Language = *Language::Parse("ja");
  f.Script = *Script::Parse("Kana");
  f.SetFeature(Tag("kern"), 0);
  const auto [key, cacheable] = f.outputCacheKey("abc");
  EXPECT_TRUE(cacheable);
  EXPECT_EQ(key.text, "abc");
  EXPECT_EQ(key.sizeBits, std::bit_cast<uint64_t>(12.0));
  EXPECT_EQ(key.language, "ja");
  EXPECT_EQ(key.script.String(), "Kana");
  EXPECT_EQ(key.features.size(), 8u);
  EXPECT_EQ(key.variations, "");
}

TEST(OutputCacheKeyTest, LongTextsInsideTheTransientArenaAreNotCacheable) {
  const GoTextFace f = DejaVuFace(12);
  std::string arena(400, 'x');
  const std::string outside(129, 'y');
  RegisterTransientStringArena(arena);
  EXPECT_TRUE(f.outputCacheKey(std::string_view(arena).substr(0, 128)).second);
  EXPECT_TRUE(f.outputCacheKey(std::string_view(arena).substr(10, 100)).second);
  EXPECT_FALSE(f.outputCacheKey(std::string_view(arena).substr(0, 129)).second);
  EXPECT_FALSE(f.outputCacheKey(std::string_view(arena).substr(271, 129)).second);  // ends on the last byte
  EXPECT_TRUE(f.outputCacheKey(outside).second);
  RegisterTransientStringArena({});
  EXPECT_TRUE(f.outputCacheKey(std::string_view(arena).substr(0, 129)).second);
}

TEST(OutputCacheKeyTest, StoredKeysKeepShortTextsInlineAndCopyLongOnes) {
  const GoTextFace f = DejaVuFace(12);
  const std::string short128(128, 's'), long129(129, 'l');
  const storedOutputCacheKey inlined(f.outputCacheKey(short128).first);
  EXPECT_EQ(inlined.inlineTextLength, 128);
  EXPECT_TRUE(inlined.text.empty());
  EXPECT_EQ(inlined.view().text, short128);
  const storedOutputCacheKey copied(f.outputCacheKey(long129).first);
  EXPECT_EQ(copied.inlineTextLength, 0);
  EXPECT_EQ(copied.text, long129);
  EXPECT_NE(copied.view().text.data(), long129.data());
  EXPECT_TRUE(viewKeyEq{}(copied, f.outputCacheKey(long129).first));
  EXPECT_FALSE(viewKeyEq{}(copied, f.outputCacheKey(short128).first));
}

TEST(GoTextFaceTest, ShapedOutputIsSharedAcrossSignedZeroSizesOnly) {
  const auto a = DejaVuFace(0.0).Source->shape("zero", DejaVuFace(0.0));
  const auto b = DejaVuFace(-0.0).Source->shape("zero", DejaVuFace(-0.0));
  EXPECT_EQ(a, b);
  const auto c = DejaVuFace(12).Source->shape("twelve", DejaVuFace(12));
  const auto d = DejaVuFace(12.000001).Source->shape("twelve", DejaVuFace(12.000001));
  EXPECT_NE(c, d);
}

TEST(GoTextFaceTest, ScriptComesFromTheFaceThenTheLanguage) {
  GoTextFace f = DejaVuFace(12);
  EXPECT_FALSE(f.gScript().IsSet());
  f.Language = *Language::Parse("ar");
  EXPECT_EQ(f.gScript().String(), "Arab");
  f.Script = *Script::Parse("Latn");
  EXPECT_EQ(f.gScript().String(), "Latn");
}

TEST(GoTextFaceDeathTest, AFaceWithoutASourceIsFatal) {
  const GoTextFace f;
  EXPECT_DEATH(f.Metrics(), "text: a GoTextFace must have a Source");
  EXPECT_DEATH(f.advance("a"), "text: a GoTextFace must have a Source");
}

TEST(GoTextFaceTest, MetricsScaleTheFontsByTheSize) {
  const Metrics m = DejaVuFace(20.48).Metrics();
  EXPECT_DOUBLE_EQ(m.HAscent, 19.01);
  EXPECT_DOUBLE_EQ(m.HDescent, 4.83);
  EXPECT_DOUBLE_EQ(m.HLineGap, 0);
}

}  // namespace
}  // namespace engine::text
