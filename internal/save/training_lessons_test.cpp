#include "internal/save/training_lessons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "internal/save/progression_test_util.h"
#include "internal/save/test_profiles.h"

namespace lq::save {
namespace {

using namespace testing;

std::string Shown(const TrainingLessonProgress& p) {
  std::string text;
  for (const auto& [flag, on] : {std::pair{"introduced", p.Introduced},
                                 {"practiced", p.Practiced},
                                 {"deferred", p.Deferred},
                                 {"completed", p.Completed}}) {
    if (on) text += text.empty() ? flag : std::string(" ") + flag;
  }
  return text.empty() ? "-" : text;
}

std::function<std::string(Manager&)> Record(std::string_view lesson, bool practiced, bool completed, bool deferred) {
  return [=](Manager& m) {
    m.RecordTrainingLesson(lesson, practiced, completed, deferred);
    return Shown(m.GetTrainingLessonProgress(lesson));
  };
}

using TrainingTest = ProgressionTest;

TEST_F(TrainingTest, FlagsTurnOnForGoodAndDeferredFollowsTheLatestRecord) {
  RunSteps(
      *manager,
      {
          {"GetTrainingLessonProgress(basics) never recorded",
           [](Manager& m) { return Shown(m.GetTrainingLessonProgress("basics")); }, "-", 0},
          {"RecordTrainingLesson(basics, -, -, -)", Record("basics", false, false, false), "introduced", 1},
          {"RecordTrainingLesson(basics, practiced, -, deferred)", Record("basics", true, false, true),
           "introduced practiced deferred", 1},
          {"RecordTrainingLesson(basics, -, -, -)", Record("basics", false, false, false), "introduced practiced", 1},
          {"RecordTrainingLesson(basics, -, -, deferred)", Record("basics", false, false, true),
           "introduced practiced deferred", 1},
          {"RecordTrainingLesson(basics, -, completed, deferred)", Record("basics", false, true, true),
           "introduced practiced completed", 1},
          {"RecordTrainingLesson(basics, -, -, deferred) after completion", Record("basics", false, false, true),
           "introduced practiced completed", 1},
          {"RecordTrainingLesson(hero_overture, -, completed, -)", Record("hero_overture", false, true, false),
           "introduced completed", 1},
          {"RecordTrainingLesson(\"\", practiced, completed, -)", Record("", true, true, false), "-", 0},
      });
}

TEST_F(TrainingTest, AProgressCopyDoesNotFollowLaterRecords) {
  manager->RecordTrainingLesson("controls", false, false, true);
  const TrainingLessonProgress before = manager->GetTrainingLessonProgress("controls");
  manager->RecordTrainingLesson("controls", true, true, false);
  EXPECT_EQ(Shown(before), "introduced deferred");
}

// A lesson played against the practice copy changes nothing of the player's
// own: not the profile, not its file, not the settings; the practice writes
// no file at all.
TEST(TrainingPractice, ChangesStayInTheCopy) {
  data::Init();
  TempFolder folder;
  auto player = Manager::newManagerWithDir(folder.path(), false, {.homeDir = folder.path()});
  ASSERT_TRUE(player->LoadProfile(0));
  player->AddCrystals(120);
  player->Settings().SetMusicVolume(25);
  ASSERT_TRUE(player->flushCurrent());
  const std::string path = player->ProfilePath(0);
  const std::string profileBefore = ReadTestFile(path);
  const std::string settingsBefore = ReadTestFile(folder.path() + "/settings.json");
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      out.push_back(entry.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::string> filesBefore = names();

  std::unique_ptr<Manager> practice = player->NewTrainingPractice();
  EXPECT_EQ(practice->GetActiveSlot(), 0);
  EXPECT_EQ(practice->GetCrystals(), 120);
  EXPECT_EQ(practice->Settings().GetMusicVolume(), 25);
  EXPECT_TRUE(practice->SpendCrystals(100));
  EXPECT_TRUE(practice->UnlockTower("tesla"));
  practice->AddHeroXP("hero_overture", 900);
  practice->Settings().SetMusicVolume(75);
  practice->CompleteLevelAtDifficulty(4, data::DifficultyTier::Normal, 800);
  EXPECT_TRUE(practice->flushCurrent());
  practice->Close();
  practice.reset();
  EXPECT_EQ(ReadTestFile(path), profileBefore);
  EXPECT_EQ(names(), filesBefore);

  player->RecordTrainingLesson("basics", true, true, false);
  ASSERT_TRUE(player->flushCurrent());
  EXPECT_EQ(player->GetCrystals(), 120);
  EXPECT_FALSE(player->IsTowerUnlocked("tesla"));
  EXPECT_EQ(player->GetHeroXP("hero_overture"), 0);
  EXPECT_FALSE(player->IsLevelCompleted(4));
  EXPECT_EQ(player->Settings().GetMusicVolume(), 25);
  EXPECT_EQ(ReadTestFile(folder.path() + "/settings.json"), settingsBefore);

  // The lesson's own progress is all that reaches the file.
  const std::string profileAfter = ReadTestFile(path);
  EXPECT_NE(profileAfter, profileBefore);
  player->UpdateProfile([](PlayerData& d) {
    d.TrainingLessons->erase("basics");
    return true;
  });
  ASSERT_TRUE(player->flushCurrent());
  EXPECT_EQ(ReadTestFile(path), profileBefore);
  player->Close();
}

}  // namespace
}  // namespace lq::save
