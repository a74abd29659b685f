// Entering a stage with a recording staged: a playable one restores the
// recorded encounter; one that cannot be played builds nothing and sends the
// player back with the reason.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/log.h"
#include "internal/data/init.h"
#include "internal/game/scene.h"
#include "internal/scenes/gameplay/save_manager_test_util.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

// Reads a recording as its first byte says: 'R' is a good file.
class FakeReplays final : public ReplayLibrary {
 public:
  ReplayHeader header;
  base::Result<ReplayHeader> ReadReplay(std::span<const std::uint8_t> bytes) override {
    if (bytes.empty() || bytes[0] != 'R') return base::Fail("invalid magic: 5a");
    return header;
  }
  bool HasScenario(std::string_view id) override { return id == "siege_drill"; }
};

class RecordingSwitch final : public SceneSetter, public NoticeBoard {
 public:
  std::vector<std::int64_t> scenes;
  std::vector<std::pair<std::string, std::string>> notices;
  void SetScene(std::int64_t id) override { scenes.push_back(id); }
  void PostNotice(std::string_view title, std::string_view message) override { notices.emplace_back(title, message); }
};

class LogLines {
 public:
  LogLines() : handle_(base::AddLogSink([this](std::string_view line) { lines_.emplace_back(line); })) {}
  ~LogLines() { base::RemoveLogSink(handle_); }
  bool Has(std::string_view text) const {
    for (const std::string& l : lines_) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  std::vector<std::string> lines_;
  int handle_;
};

class ReplayEntry : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void SetUp() override {
    scene.SetSaveManager(&save);
    scene.sceneSetter = &sceneSwitch;
    library.header = {.LevelNum = 3, .GameMode = 1, .Difficulty = 2, .Seed = 777, .DailySeed = 4242};
  }
  RecordingSaveManager save;  // outlives the scene, whose exit flushes it
  RecordingSwitch sceneSwitch;
  FakeReplays library;
  Scene scene;
};

TEST_F(ReplayEntry, APlayableRecordingRestoresTheRecordedEncounter) {
  scene.replays = &library;
  scene.SetLevel(6);
  scene.SetMode(0);
  scene.mcpForcedSeed = 5;
  scene.SetReplayData({'R', 1, 2});
  scene.OnEnter();
  EXPECT_FALSE(scene.entryRefused.has_value());
  EXPECT_TRUE(scene.replayMode);
  EXPECT_EQ(scene.levelNum, 3);
  EXPECT_EQ(scene.gameMode, GameMode::Endless);
  EXPECT_EQ(scene.selectedDifficulty, data::DifficultyTier::Hard);
  EXPECT_EQ(scene.simRNGSeed, 777);
  EXPECT_EQ(scene.dailySeed, 4242);   // the recorded run's, not the simulation seed
  EXPECT_EQ(scene.mcpForcedSeed, 5);  // left for a later entry
  EXPECT_TRUE(scene.capacityFrozen);
  scene.OnExit();
  EXPECT_FALSE(scene.replayMode);
  EXPECT_TRUE(scene.replayData.empty());
}

TEST_F(ReplayEntry, ARecordingOfAKnownScenarioPlays) {
  scene.replays = &library;
  library.header.ScenarioID = "siege_drill";
  scene.SetReplayData({'R'});
  scene.OnEnter();
  EXPECT_FALSE(scene.entryRefused.has_value());
  EXPECT_TRUE(scene.replayMode);
  scene.OnExit();
}

// A normal encounter in the replay's place would be recorded and saved as
// if it were the replay: nothing is built, nothing saved, and the player is
// sent back with the reason.
TEST_F(ReplayEntry, ARecordingThatCannotBePlayedBuildsNoEncounter) {
  struct Case {
    const char* name;
    bool library;
    std::vector<std::uint8_t> bytes;
    std::string scenario;
    std::string logLine;
    std::pair<std::string, std::string> notice;
  };
  const Case cases[] = {
      {"no reader",
       false,
       {'R'},
       "",
       "[REPLAY] playback setup failed: replays cannot be read here",
       {"Unreadable recording", "replays cannot be read here"}},
      {"corrupt file",
       true,
       {'Z', 0},
       "",
       "[REPLAY] playback setup failed: invalid magic: 5a",
       {"Unreadable recording", "invalid magic: 5a"}},
      {"unknown scenario",
       true,
       {'R'},
       "night_raid",
       "[REPLAY] scenario \"night_raid\" is not in the committed registry — playback will desync",
       {"Unknown scenario", "night_raid"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingSaveManager quiet;
    RecordingSwitch back;
    Scene s;
    s.SetSaveManager(&quiet);
    s.sceneSetter = &back;
    s.replays = c.library ? &library : nullptr;
    library.header.ScenarioID = c.scenario;
    s.SetLevel(6);
    s.SetMode(5);  // the tutorial, which records a lesson when a played one ends
    s.SetReplayData(c.bytes);
    LogLines log;
    s.OnEnter();

    ASSERT_TRUE(s.entryRefused.has_value());
    EXPECT_TRUE(log.Has(c.logLine));
    EXPECT_FALSE(s.replayMode);
    EXPECT_FALSE(s.capacityFrozen);
    EXPECT_TRUE(s.paths.empty());
    EXPECT_TRUE(s.waves.empty());
    EXPECT_EQ(s.combat.towers.size(), 0u);
    EXPECT_EQ(s.levelNum, 6);  // the launcher's configuration is kept
    EXPECT_EQ(s.gameMode, GameMode::Tutorial);

    // The first update goes back to the hub with the reason, once.
    ASSERT_TRUE(s.Update().has_value());
    EXPECT_EQ(back.scenes, (std::vector<std::int64_t>{game::SceneStageSelect}));
    EXPECT_EQ(back.notices, (std::vector<std::pair<std::string, std::string>>{c.notice}));
    ASSERT_TRUE(s.Update().has_value());
    EXPECT_EQ(back.scenes.size(), 1u);
    EXPECT_EQ(s.replayTick, 0u);

    s.OnExit();
    EXPECT_TRUE(quiet.lessons.empty());
    EXPECT_TRUE(quiet.heard.empty());
    EXPECT_EQ(quiet.flushes, 0);
    EXPECT_TRUE(s.replayData.empty());
    EXPECT_FALSE(s.entryRefused.has_value());

    // The next launch without a recording plays normally.
    s.SetMode(0);
    s.OnEnter();
    EXPECT_FALSE(s.entryRefused.has_value());
    EXPECT_TRUE(s.capacityFrozen);
    s.OnExit();
  }
}

}  // namespace
}  // namespace lq::gameplay
