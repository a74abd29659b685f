// Stage entry and exit as the save manager sees them.
#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/scenes/gameplay/save_manager_test_util.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

class StageSave : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void SetUp() override { scene.SetSaveManager(&save); }
  RecordingSaveManager save;
  Scene scene;
};

TEST_F(StageSave, LeavingTheTutorialRecordsHowFarThePlayerGot) {
  struct Case {
    std::int64_t step;
    bool practiced, completed, leftEarly;
  };
  for (const Case& c : {Case{15, true, true, false}, Case{3, false, false, true}, Case{8, true, false, true}}) {
    save.lessons.clear();
    scene.SetMode(5);
    scene.OnEnter();
    scene.tutorialStep = c.step;
    scene.OnExit();
    ASSERT_EQ(save.lessons.size(), 1u) << c.step;
    EXPECT_EQ(save.lessons[0].lesson, "basics");
    EXPECT_EQ(save.lessons[0].practiced, c.practiced) << c.step;
    EXPECT_EQ(save.lessons[0].completed, c.completed) << c.step;
    EXPECT_EQ(save.lessons[0].leftEarly, c.leftEarly) << c.step;
  }
  // A training lesson or a performance run writes no tutorial record.
  save.lessons.clear();
  scene.trainingLesson = "towers_101";
  scene.OnExit();
  scene.trainingLesson.clear();
  scene.devConsolePerfTest = true;
  scene.OnExit();
  EXPECT_TRUE(save.lessons.empty());
}

TEST_F(StageSave, ExitFlushesTheProfileAndEntryPreparesItsStorage) {
  scene.SetMode(1);
  scene.OnEnter();
  EXPECT_EQ(save.snapshotCapacity, scene.capacityPlan.Towers);
  EXPECT_EQ(save.progressCapacity.first, 16);  // the run's prepared procedural bosses
  EXPECT_EQ(save.progressCapacity.second, 62);
  scene.OnExit();
  EXPECT_GE(save.flushes, 1);
}

TEST_F(StageSave, EveryMusicTrackIsMarkedHeardOutsideNetworkModes) {
  class Silent final : public AudioPlayer {
   public:
    bool BeatDetected() override { return false; }
    double GetBassEnergy() override { return 0; }
    double GetMidEnergy() override { return 0; }
    double GetTrebleEnergy() override { return 0; }
    MusicTrack GetCurrentTrack() override { return 0; }
    void PlayMusic(MusicTrack t) override { played.push_back(t); }
    base::Status PlayExternalTrack(std::span<const std::uint8_t>) override { return {}; }
    void SetExternalTrackControl(bool) override {}
    void SetGameMusicSeed(std::int64_t) override {}
    std::vector<MusicTrack> played;
  } audio;
  scene.SetAudio(&audio);
  scene.OnEnter();
  EXPECT_EQ(save.heard.size(), 17u);
  EXPECT_EQ(audio.played, std::vector<MusicTrack>{2});
}

TEST_F(StageSave, EndlessSnapshotRoundTrip) {
  scene.SetMode(1);
  scene.mcpForcedSeed = 55;
  scene.OnEnter();
  scene.lives = 9;
  scene.currency = 410;
  scene.score = 1234;
  scene.waveMgr.number = 17;
  scene.flushEndlessSnapshot();
  ASSERT_EQ(save.savedRuns.size(), 1u);
  const save::EndlessSaveData& run = save.savedRuns[0];
  EXPECT_EQ(run.Wave, 17);
  EXPECT_EQ(run.Seed, 55);
  EXPECT_EQ(run.Lives, 9);
  EXPECT_GT(run.SavedAt, 0);

  scene.OnExit();
  scene.SetPendingEndlessSnapshot(&run);
  scene.OnEnter();
  EXPECT_EQ(scene.lives, 9);
  EXPECT_EQ(scene.currency, 410);
  EXPECT_EQ(scene.score, 1234);
  EXPECT_EQ(scene.dailySeed, 55);
  EXPECT_EQ(scene.waveMgr.number, 17);
  EXPECT_EQ(scene.proceduralWaveLabelFirst, 18);
  // Outside endless mode nothing is written.
  scene.SetMode(0);
  EXPECT_EQ(scene.serializeEndlessRun(), nullptr);
}

}  // namespace
}  // namespace lq::gameplay
