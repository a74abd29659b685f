#include "engine/internal/graphicsdriver/opengl/program_cache_codec.h"

#include <random>

#include <gtest/gtest.h>

namespace engine::opengl {
namespace {

std::vector<uint8_t> Uint(uint64_t v) {
  std::vector<uint8_t> out;
  AppendUint(out, v);
  return out;
}
std::vector<uint8_t> Int(int64_t v) {
  std::vector<uint8_t> out;
  AppendInt(out, v);
  return out;
}

TEST(ProgramCacheCodecTest, IntegerForms) {
  EXPECT_EQ(Uint(0), (std::vector<uint8_t>{0x00}));
  EXPECT_EQ(Uint(127), (std::vector<uint8_t>{0x7F}));
  EXPECT_EQ(Uint(128), (std::vector<uint8_t>{0xFF, 0x80}));
  EXPECT_EQ(Uint(256), (std::vector<uint8_t>{0xFE, 0x01, 0x00}));
  EXPECT_EQ(Int(0), (std::vector<uint8_t>{0x00}));
  EXPECT_EQ(Int(-1), (std::vector<uint8_t>{0x01}));
  EXPECT_EQ(Int(65), (std::vector<uint8_t>{0xFF, 0x82}));
  EXPECT_EQ(Int(-65), (std::vector<uint8_t>{0xFF, 0x81}));
}

ProgramCacheMap Sample() {
  ProgramCacheMap m;
  SourceHash a{}, b{};
  for (int i = 0; i < 16; ++i) {
    a[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 17);  // bytes above 127 take two bytes
    b[static_cast<size_t>(i)] = static_cast<uint8_t>(255 - i);
  }
  m[a] = {0x8E21, {1, 2, 3, 200}};
  m[b] = {0, std::vector<uint8_t>(300, 7)};  // a zero field is left out
  return m;
}

TEST(ProgramCacheCodecTest, RoundTrip) {
  const ProgramCacheMap m = Sample();
  auto back = DecodeProgramCache(EncodeProgramCache(m));
  ASSERT_TRUE(back) << back.error().Text();
  EXPECT_EQ(*back, m);
  auto empty = DecodeProgramCache(EncodeProgramCache({}));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST(ProgramCacheCodecTest, DamagedStreamsAreRejected) {
  const std::vector<uint8_t> good = EncodeProgramCache(Sample());
  for (size_t cut : {size_t{0}, size_t{1}, good.size() / 2, good.size() - 1}) {
    EXPECT_FALSE(DecodeProgramCache(std::span(good).first(cut))) << cut;
  }
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  EXPECT_FALSE(DecodeProgramCache(longer));

  std::mt19937 rng(7);
  for (int i = 0; i < 200; ++i) {
    std::vector<uint8_t> noise(static_cast<size_t>(rng() % 300));
    for (auto& b : noise) b = static_cast<uint8_t>(rng());
    EXPECT_FALSE(DecodeProgramCache(noise));
  }
  // Flipped bytes after the type definitions either fail or decode; never crash.
  for (size_t i = 0; i < good.size(); ++i) {
    std::vector<uint8_t> flipped = good;
    flipped[i] ^= 0x5A;
    (void)DecodeProgramCache(flipped);
  }
}

}  // namespace
}  // namespace engine::opengl
