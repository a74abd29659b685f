#include "internal/audio/sfx_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "internal/audio/sfx_mix.h"
#include "internal/audio/sfx_templates.h"

namespace lq::audio {
namespace {

constexpr audioreact::Key kCMajor{0, false};

std::int16_t sample(std::span<const std::uint8_t> pcm, std::int64_t frame, int channel = 0) {
  std::size_t at = std::size_t(4 * frame + 2 * channel);
  return std::int16_t(std::uint16_t(pcm[at]) | std::uint16_t(pcm[at + 1]) << 8);
}

std::vector<std::uint8_t> render(std::int64_t sound, audioreact::Key key) {
  std::vector<std::uint8_t> buf(kSFXMaxBytes);
  std::optional<PCM> pcm = renderSoundPCMInto(buf, sound, key);
  EXPECT_TRUE(pcm);
  EXPECT_TRUE(pcm->own.empty()) << "a long enough target is written in place";
  return {pcm->bytes.begin(), pcm->bytes.end()};
}

TEST(SFXRender, EverySoundHasItsTableLengthAndEqualChannels) {
  for (std::int64_t s = 0; s < kSoundCount; ++s) {
    for (audioreact::Key key : {kCMajor, audioreact::Key{9, true}}) {
      std::vector<std::uint8_t> pcm = render(s, key);
      ASSERT_EQ(std::int64_t(pcm.size()), sfxPCMByteLength(s)) << s;
      for (std::int64_t f = 0; f < std::int64_t(pcm.size()) / 4; ++f) {
        ASSERT_EQ(sample(pcm, f, 0), sample(pcm, f, 1)) << s << " frame " << f;
      }
    }
  }
  EXPECT_EQ(sfxPCMByteLength(38), 0);
  EXPECT_EQ(sfxPCMByteLength(-1), 0);
  EXPECT_EQ(sfxPCMByteLength(37), 48000);
  EXPECT_FALSE(renderSoundPCMInto({}, 38, kCMajor));
}

TEST(SFXRender, ATooShortTargetGetsBytesOfItsOwn) {
  std::vector<std::uint8_t> small(100);
  std::optional<PCM> pcm = renderSoundPCMInto(small, std::int64_t(SoundType::UIConfirm), kCMajor);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->size(), 19200u);
  EXPECT_EQ(pcm->bytes.data(), pcm->own.data());
  EXPECT_EQ(std::vector<std::uint8_t>(pcm->bytes.begin(), pcm->bytes.end()),
            render(std::int64_t(SoundType::UIConfirm), kCMajor));
}

TEST(SFXRender, KnownSamples) {
  struct Case {
    SoundType sound;
    std::vector<std::int64_t> frames;
    std::vector<std::int16_t> want;
  };
  for (const Case& c : {
           Case{SoundType::PulseFire, {0, 1, 2, 3, 100}, {0, 2826, 5533, 8018, 1291}},
           Case{SoundType::AriaDissonance, {0, 1, 2, 3}, {0, 3, 0, 9}},
       }) {
    std::vector<std::uint8_t> pcm = render(std::int64_t(c.sound), kCMajor);
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      EXPECT_EQ(sample(pcm, c.frames[i]), c.want[i]) << SoundName(std::int64_t(c.sound)) << " frame " << c.frames[i];
    }
  }
  EXPECT_EQ(render(std::int64_t(SoundType::AriaDissonance), kCMajor),
            render(std::int64_t(SoundType::AriaDissonance), kCMajor))
      << "the hashed noise makes it the same every time";
}

TEST(SFXRender, PoisonNoiseCarriesItsSeedFromRenderToRender) {
  EXPECT_EQ(PoisonNoiseSeed(), 137u);
  std::vector<std::uint8_t> first = render(std::int64_t(SoundType::PoisonFire), kCMajor);
  std::vector<std::int16_t> head = {sample(first, 0), sample(first, 1), sample(first, 2), sample(first, 3)};
  EXPECT_EQ(head, (std::vector<std::int16_t>{-483, 2094, 2959, 1620}));
  EXPECT_EQ(PoisonNoiseSeed(), 8056u) << "the second render starts from 137 + 7919";
  EXPECT_NE(render(std::int64_t(SoundType::PoisonFire), kCMajor), first);
  EXPECT_EQ(PoisonNoiseSeed(), 8056u + 7919u);
}

TEST(SFXRender, TransmissionTicksStartFrom42Then7961) {
  EXPECT_EQ(TransmissionTickSeed(), 42u);
  render(std::int64_t(SoundType::TransmissionTick), kCMajor);
  EXPECT_EQ(TransmissionTickSeed(), 7961u);
}

TEST(SFXRender, CombatAndInterfaceSoundsStayWithinSeventyPercentInEveryKey) {
  for (std::int64_t k = 0; k < kKeyCount; ++k) {
    audioreact::Key key{k % 12, k >= 12};
    for (std::int64_t s = 0; s <= 12; ++s) {
      std::vector<std::uint8_t> pcm = render(s, key);
      for (std::int64_t f = 0; f < std::int64_t(pcm.size()) / 4; ++f) {
        ASSERT_LE(std::abs(int(sample(pcm, f))), 22936) << s << " key " << k << " frame " << f;
      }
    }
  }
}

// The strongest frequency of a stretch of samples, searched on a grid.
double peakHz(std::span<const std::uint8_t> pcm, std::int64_t from, std::int64_t to, double lo, double hi,
              double step) {
  double best = lo, bestPower = -1;
  for (double f = lo; f <= hi; f += step) {
    double re = 0, im = 0;
    for (std::int64_t i = from; i < to; ++i) {
      double w = 2 * std::numbers::pi * f * double(i) / 48000;
      re += sample(pcm, i) * std::cos(w);
      im += sample(pcm, i) * std::sin(w);
    }
    if (double power = re * re + im * im; power > bestPower) bestPower = power, best = f;
  }
  return best;
}

TEST(SFXRender, VictoryInDMajorPlaysItsFourNotes) {
  std::vector<std::uint8_t> pcm = render(std::int64_t(SoundType::Victory), audioreact::Key{2, false});
  const double want[] = {493.88, 659.25, 783.99, 987.76};
  for (int note = 0; note < 4; ++note) {
    std::int64_t from = note * 9600, to = from + 9600;
    double coarse = peakHz(pcm, from, to, 300, 1200, 5);
    double fine = peakHz(pcm, from, to, coarse - 6, coarse + 6, 0.1);
    EXPECT_NEAR(fine, want[note], 1.0) << "note " << note;
  }
}

TEST(SFXRender, WaveStartNotesFollowTheKey) {
  // 550 Hz lies nearest C♯5: one semitone down in C major, unchanged in D.
  struct Case {
    audioreact::Key key;
    double high;
  };
  for (Case c : {Case{kCMajor, 519.13}, Case{audioreact::Key{2, false}, 550}}) {
    std::vector<std::uint8_t> pcm = render(std::int64_t(SoundType::WaveStart), c.key);
    // Segment 0 holds the low note, segment 1 the high one (1,800 frames each).
    EXPECT_NEAR(peakHz(pcm, 0, 1800, 400, 480, 0.5), 440, 3) << c.key.Root;
    EXPECT_NEAR(peakHz(pcm, 1800, 3600, c.high - 30, c.high + 30, 0.5), c.high, 3) << c.key.Root;
  }
}

TEST(SFXRender, KeyIndependentSoundsIgnoreTheKey) {
  // The noise of the death and the hit differs between renders, the shot's does not exist.
  EXPECT_EQ(render(std::int64_t(SoundType::TowerFire), kCMajor), render(std::int64_t(SoundType::TowerFire), {5, true}));
}

TEST(SFXRender, RenderPutsTargetAndKeyBack) {
  render(std::int64_t(SoundType::UICancel), audioreact::Key{4, true});
  // A render into nothing writes bytes of its own: the target was put back empty.
  std::optional<PCM> pcm = renderSoundPCMInto({}, std::int64_t(SoundType::Impact), kCMajor);
  ASSERT_TRUE(pcm);
  EXPECT_FALSE(pcm->own.empty());
}

}  // namespace
}  // namespace lq::audio
