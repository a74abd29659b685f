#include "internal/scenes/gameplay/audio_preparation.h"

#include <vector>

#include <gtest/gtest.h>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

std::vector<MusicTrack> list(std::int64_t level, bool versus) {
  auto l = encounterMusicExtras(level, versus).List();
  return {l.begin(), l.end()};
}

TEST(EncounterMusic, BossDefeatAndVictoryTracksByLevel) {
  using V = std::vector<MusicTrack>;
  EXPECT_EQ(list(75, false), (V{12, 16}));
  EXPECT_EQ(list(75, true), (V{12, 16, 13}));
  EXPECT_EQ(list(15, false), (V{10, 16, 14}));
  EXPECT_EQ(list(15, true), (V{10, 16, 14, 13}));
  EXPECT_EQ(list(30, true), (V{11, 16, 15, 13}));
  EXPECT_EQ(list(55, true), (V{11, 16, 13}));
  EXPECT_EQ(list(65, false), (V{11, 16, 13}));
  EXPECT_EQ(list(3, false), (V{10, 16, 13}));
}

// A recording audio player that offers the preparation capability.
class RecordingAudio final : public AudioPlayer, public GameplayMusicPreparer {
 public:
  bool BeatDetected() override { return beat; }
  double GetBassEnergy() override { return 0.7; }
  double GetMidEnergy() override { return 0.5; }
  double GetTrebleEnergy() override { return 0.25; }
  MusicTrack GetCurrentTrack() override { return 0; }
  void PlayMusic(MusicTrack) override {}
  base::Status PlayExternalTrack(std::span<const std::uint8_t>) override { return {}; }
  void SetExternalTrackControl(bool) override {}
  void SetGameMusicSeed(std::int64_t) override {}
  base::Status PrepareGameplayMusic(std::span<const MusicTrack> tracks) override {
    prepared.assign(tracks.begin(), tracks.end());
    if (fail) return std::unexpected(base::Error("audio: cannot prepare missing music track 12"));
    return {};
  }
  std::vector<MusicTrack> prepared;
  bool fail = false;
  bool beat = false;
};

TEST(EncounterMusic, PreparesThroughTheCapabilityAndReturnsItsError) {
  Scene scene;
  EXPECT_TRUE(scene.prepareEncounterAudio().has_value());  // no audio: nothing to do
  RecordingAudio audio;
  scene.SetAudio(&audio);
  scene.SetLevel(75);
  scene.SetMode(16);
  ASSERT_TRUE(scene.prepareEncounterAudio().has_value());
  EXPECT_EQ(audio.prepared, (std::vector<MusicTrack>{12, 16, 13}));
  audio.fail = true;
  auto status = scene.prepareEncounterAudio();
  ASSERT_FALSE(status.has_value());
  EXPECT_EQ(status.error().Message(), "audio: cannot prepare missing music track 12");
}

TEST(MusicReactive, ABeatOpensAWindowInUnscaledTime) {
  Scene scene;
  RecordingAudio audio;
  scene.SetAudio(&audio);
  audio.beat = true;
  scene.updateMusicReactive(1.0 / 60);
  EXPECT_DOUBLE_EQ(scene.musicReactive.BeatBonusWindow, 0.15 - 1.0 / 60);
  EXPECT_EQ(scene.musicReactive.BassEnergy, 0.7);
  audio.beat = false;
  for (int i = 0; i < 12; ++i) scene.updateMusicReactive(1.0 / 60);
  EXPECT_LT(scene.musicReactive.BeatBonusWindow, 0);
  EXPECT_GT(scene.musicReactive.BeatBonusWindow, -1.0 / 60);
  scene.mcpFrozen = true;
  scene.updateMusicReactive(1.0 / 60);
  EXPECT_EQ(scene.musicReactive.BassEnergy, 0);
  EXPECT_EQ(scene.musicReactive.TrebleEnergy, 0);
}

}  // namespace
}  // namespace lq::gameplay
