#include "internal/audio/sfx_templates.h"

#include <gtest/gtest.h>

#include <cstring>

namespace lq::audio {
namespace {

std::int16_t sample(std::span<const std::uint8_t> pcm, std::int64_t frame) {
  return std::int16_t(std::uint16_t(pcm[std::size_t(4 * frame)]) | std::uint16_t(pcm[std::size_t(4 * frame + 1)]) << 8);
}

class SFXTemplates : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bank = new sfxTemplateBank;
    ASSERT_TRUE(bank->Prepare());
  }
  static sfxTemplateBank* bank;
};
sfxTemplateBank* SFXTemplates::bank = nullptr;

TEST_F(SFXTemplates, ArenaHoldsEveryTemplateOnce) {
  EXPECT_EQ(bank->ArenaBytes(), 9'713'280u);
  int filled = 0;
  for (std::int64_t k = 0; k < kKeyCount; ++k) {
    for (std::int64_t s = 0; s < kSoundCount; ++s) filled += bank->Entry(k, s).length > 0 ? 1 : 0;
    EXPECT_EQ(bank->Entry(k, std::int64_t(SoundType::WaveStart)).length, 0) << k;
    EXPECT_EQ(bank->Entry(k, std::int64_t(SoundType::WaveStart)).offset, 0) << k;
  }
  EXPECT_EQ(filled, 436);
}

TEST_F(SFXTemplates, FirstPoisonTemplateIsTheFirstPoisonRenderOfTheProcess) {
  std::vector<std::uint8_t> dst(kSFXMaxBytes);
  auto pcm = bank->CopyPrepared(dst, std::int64_t(SoundType::PoisonFire), {0, false});
  ASSERT_TRUE(pcm);
  std::vector<std::int16_t> head = {sample(*pcm, 0), sample(*pcm, 1), sample(*pcm, 2), sample(*pcm, 3)};
  EXPECT_EQ(head, (std::vector<std::int16_t>{-483, 2094, 2959, 1620}));
  EXPECT_EQ(PoisonNoiseSeed(), 137u + 24u * 7919u) << "one poison render per key";
}

TEST_F(SFXTemplates, PulseFireInCMajorCopiesTheKnownSamples) {
  std::vector<std::uint8_t> dst(kSFXMaxBytes);
  auto pcm = bank->CopyPrepared(dst, std::int64_t(SoundType::PulseFire), {0, false});
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->size(), 15360u);
  EXPECT_EQ(sample(*pcm, 1), 2826);
  EXPECT_EQ(sample(*pcm, 100), 1291);
}

TEST_F(SFXTemplates, LookupRules) {
  std::vector<std::uint8_t> dst(kSFXMaxBytes), other(kSFXMaxBytes);
  auto arena = bank->Arena();
  auto bytesOf = [&](std::int64_t k, SoundType s) {
    const sfxPCMTemplate& e = bank->Entry(k, std::int64_t(s));
    return std::vector<std::uint8_t>(arena.begin() + e.offset, arena.begin() + e.offset + e.length);
  };
  auto copied = [&](SoundType s, audioreact::Key key) -> std::vector<std::uint8_t> {
    auto pcm = bank->CopyPrepared(dst, std::int64_t(s), key);
    if (!pcm) return {};
    return {pcm->begin(), pcm->end()};
  };
  EXPECT_TRUE(copied(SoundType::WaveStart, {0, false}).empty()) << "synthesised at each request";
  EXPECT_EQ(copied(SoundType::Impact, {7, true}), bytesOf(0, SoundType::Impact)) << "key-independent: index 0";
  EXPECT_EQ(copied(SoundType::BossDeath, {4, true}), bytesOf(16, SoundType::EnemyDeathHeavy)) << "E minor heavy";
  EXPECT_EQ(copied(SoundType::BeamFire, {14, false}), bytesOf(2, SoundType::BeamFire)) << "root 14 is D";
  EXPECT_EQ(copied(SoundType::BeamFire, {-1, false}), bytesOf(11, SoundType::BeamFire)) << "root -1 is B";
  EXPECT_FALSE(bank->CopyPrepared(std::span(dst).first(100), std::int64_t(SoundType::BeamFire), {0, false}));
  EXPECT_FALSE(bank->CopyPrepared(dst, 38, {0, false}));
  EXPECT_FALSE(bank->CopyPrepared(dst, -1, {0, false}));
}

}  // namespace
}  // namespace lq::audio
