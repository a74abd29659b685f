// Fixture for the build actions: the test scene with an audio player and a
// recorder that keep what the actions play and record.
#pragma once

#include <vector>

#include "internal/scenes/gameplay/scene_test_util.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay::testing {

// Keeps every sound played, in order.
class RecordingAudio : public AudioPlayer {
 public:
  bool BeatDetected() override { return false; }
  double GetBassEnergy() override { return 0; }
  double GetMidEnergy() override { return 0; }
  double GetTrebleEnergy() override { return 0; }
  MusicTrack GetCurrentTrack() override { return 0; }
  void PlayMusic(MusicTrack) override {}
  base::Status PlayExternalTrack(std::span<const std::uint8_t>) override { return {}; }
  void SetExternalTrackControl(bool) override {}
  void SetGameMusicSeed(std::int64_t) override {}
  void PlaySound(SoundType sound) override { sounds.push_back(sound); }

  std::int64_t Count(SoundType sound) const {
    std::int64_t n = 0;
    for (SoundType s : sounds) n += s == sound ? 1 : 0;
    return n;
  }
  std::vector<SoundType> sounds;
};

class RecordingReplay final : public ReplayRecorder {
 public:
  void RecordAction(const Action& action) override { actions.push_back(action); }
  std::vector<Action> actions;
};

class BuildTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    scene->audio = &audio;
    scene->replayRecorder = &replay;
    scene->currency = 10000;
    scene->dailyMods = data::NeutralModifier();
    scene->connectCombatWorld();
  }
  void TearDown() override { SetWorldScale(1.0); }

  Tower* Place(std::string_view type, double x, double y) {
    const data::TowerDef* def = data::GetTower(type);
    return scene->placeTowerCore(def, x, y, scene->towerModCost(*def));
  }
  // Lets the scene clock and the frame-aged timers run.
  void Advance(double seconds) {
    scene->time += seconds;
    scene->advanceBuildTimers(seconds);
  }

  RecordingAudio audio;
  RecordingReplay replay;
};

}  // namespace lq::gameplay::testing
