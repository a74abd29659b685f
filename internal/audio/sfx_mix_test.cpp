#include "internal/audio/sfx_mix.h"

#include <gtest/gtest.h>

#include <vector>

namespace lq::audio {
namespace {

using namespace std::chrono_literals;

TEST(SFXMix, NamesAndRows) {
  EXPECT_EQ(SoundName(0), "tower_fire");
  EXPECT_EQ(SoundName(37), "boss_death");
  EXPECT_EQ(SoundName(38), "unknown");
  EXPECT_EQ(SoundName(-3), "unknown");
  auto [mix, ok] = soundMixSpecFor(-1);
  EXPECT_FALSE(ok);
  EXPECT_EQ(mix.gain, 0);
}

TEST(SFXMix, Cooldowns) {
  struct Case {
    std::int64_t first, second;
    std::chrono::milliseconds apart;
    bool allowed;
  };
  for (Case c : {Case{13, 21, 10ms, false}, Case{13, 21, 20ms, true}, Case{3, 4, 100ms, true}, Case{3, 4, 79ms, false},
                 Case{5, 6, 249ms, false}, Case{1, 35, 34ms, true}}) {
    sfxMixState m;
    auto t0 = sfxClock::time_point(1h);
    auto [a, okA] = soundMixSpecFor(c.first);
    auto [b, okB] = soundMixSpecFor(c.second);
    ASSERT_TRUE(m.cooldownAllows(a, t0)) << "a class that never played";
    m.lastPlayed[a.cooldownClass] = t0;
    EXPECT_EQ(m.cooldownAllows(b, t0 + c.apart), c.allowed) << c.first << " then " << c.second;
  }
}

TEST(SFXMix, Admission) {
  auto voices = [](std::vector<sfxPriority> ps) {
    std::vector<voiceRank> v;
    for (std::size_t i = 0; i < ps.size(); ++i) v.push_back({ps[i], 100 + i});
    return v;
  };
  // 16 voices of priority 1: a shot is refused, a click evicts the oldest.
  auto full = voices(std::vector<sfxPriority>(16, 1));
  full[5].sequence = 3;  // the oldest
  EXPECT_FALSE(chooseSFXAdmission(full, 1).admitted);
  admission a = chooseSFXAdmission(full, 5);
  EXPECT_TRUE(a.admitted);
  EXPECT_EQ(a.victim, 5);
  // 12 voices, 10 of them low: a low death is refused, a hit admitted.
  auto twelve = voices({1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 5, 5});
  EXPECT_FALSE(chooseSFXAdmission(twelve, 2).admitted);
  a = chooseSFXAdmission(twelve, 3);
  EXPECT_TRUE(a.admitted);
  EXPECT_EQ(a.victim, -1);
  // The lowest priority goes first, whatever its age.
  auto mixed = voices({4, 4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4, 4, 4, 4});
  EXPECT_EQ(chooseSFXAdmission(mixed, 7).victim, 7);
}

TEST(SFXMix, OutcomeDuckTakesOverAWaveDuckAndReleasesOnTheTickGrid) {
  sfxMixState m;
  auto [wave, ok1] = soundMixSpecFor(3);
  auto [victory, ok2] = soundMixSpecFor(5);
  auto [impact, ok3] = soundMixSpecFor(2);
  EXPECT_TRUE(m.triggerDuck(wave.duck));
  EXPECT_TRUE(m.triggerDuck(victory.duck));
  EXPECT_EQ(m.duckPriority, 7);
  EXPECT_EQ(m.duckHold, 180'000'000);
  EXPECT_EQ(m.duckRelease, 350'000'000);
  EXPECT_DOUBLE_EQ(m.foregroundGain, 0.20);
  EXPECT_DOUBLE_EQ(m.musicGain, 0.60);
  EXPECT_FALSE(m.triggerDuck(impact.duck)) << "a weaker duck changes nothing";
  EXPECT_DOUBLE_EQ(m.foregroundGain, 0.20);
  int musicBack = 0, foregroundBack = 0;
  for (int tick = 1; tick <= 40; ++tick) {
    m.updateDuck(16'666'666);
    if (!musicBack && m.musicGain >= 1.0) musicBack = tick;
    if (!foregroundBack && m.foregroundGain >= 1.0) foregroundBack = tick;
  }
  EXPECT_EQ(musicBack, 20);
  EXPECT_EQ(foregroundBack, 28);
  EXPECT_EQ(m.duckPriority, -1);
}

TEST(SFXMix, EqualDuckLengthensAndDeepensAgain) {
  sfxMixState m;
  auto [wave, ok] = soundMixSpecFor(3);
  m.triggerDuck(wave.duck);
  for (int i = 0; i < 6; ++i) m.updateDuck(16'666'666);  // 100 ms: 20 ms into the release
  EXPECT_GT(m.foregroundGain, 0.46);
  EXPECT_TRUE(m.triggerDuck(wave.duck));
  EXPECT_DOUBLE_EQ(m.foregroundGain, 0.46);
  EXPECT_DOUBLE_EQ(m.musicGain, 0.82);
  EXPECT_EQ(m.duckHold, 80'000'000);
}

TEST(SFXMix, PanStaysWithinItsSpreadAndTruncatesSamples) {
  for (std::uint64_t seq = 0; seq < 1000; ++seq) {
    double p = sfxPan(seq, 13, 0.12);
    ASSERT_GE(p, -0.12);
    ASSERT_LT(p, 0.12);
  }
  EXPECT_EQ(sfxPan(7, 3, 0), 0);
  std::vector<std::uint8_t> pcm = {0x10, 0x27, 0x10, 0x27, 0xF0, 0xD8, 0xF0, 0xD8, 0x55};  // 10000, −10000, odd byte
  applyStereoPan16(pcm, 0.25);
  auto s = [&](int i) { return std::int16_t(std::uint16_t(pcm[i]) | std::uint16_t(pcm[i + 1]) << 8); };
  EXPECT_EQ(s(0), 7500);
  EXPECT_EQ(s(2), 10000);
  EXPECT_EQ(s(4), -7500);
  EXPECT_EQ(pcm[8], 0x55) << "a trailing partial frame stays";
  applyStereoPan16(pcm, -2);  // clamped: the right channel is silenced
  EXPECT_EQ(s(0), 7500);
  EXPECT_EQ(s(2), 0);
}

}  // namespace
}  // namespace lq::audio
