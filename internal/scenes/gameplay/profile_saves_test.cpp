// The encounter's view of a real profile: what it reads and the marks it
// leaves, and a stage run through the application's scene interface.

#include "internal/scenes/gameplay/profile_saves.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "internal/game/scene.h"
#include "internal/save/test_folder.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

class ProfileSavesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = save::Manager::NewHermeticManagerWithDir(folder.path());
    ASSERT_TRUE(manager->LoadProfile(0));
  }
  save::testing::TempFolder folder;
  std::unique_ptr<save::Manager> manager;
};

TEST_F(ProfileSavesTest, UnlockedTowersFollowTheUnlockOrderWhateverTheMapHolds) {
  manager->UpdateProfile([](save::PlayerData& d) {
    d.UnlockedTowers.emplace();
    (*d.UnlockedTowers)["tempo"] = true;
    (*d.UnlockedTowers)["pulse"] = true;
    (*d.UnlockedTowers)["beam"] = false;
    (*d.UnlockedTowers)["not_a_tower"] = true;
    (*d.UnlockedTowers)["hero_overture"] = true;
    return true;
  });
  ProfileSaves saves(*manager);
  EXPECT_EQ(saves.GetUnlockedTowers(), (std::vector<data::TowerID>{"pulse", "tempo", "hero_overture"}));
  std::vector<data::TowerID> buffer{"stale", "entries", "here", "and", "more"};
  saves.GetUnlockedTowersInto(buffer);
  EXPECT_EQ(buffer.size(), 3u);
}

TEST_F(ProfileSavesTest, FlyersCountOnlyWhenAMarkedKindFlies) {
  ProfileSaves saves(*manager);
  EXPECT_FALSE(saves.HasSeenFlyingEnemies());
  saves.MarkEnemySeen("basic");
  saves.MarkEnemySeen("no_such_enemy");
  EXPECT_FALSE(saves.HasSeenFlyingEnemies());
  EXPECT_TRUE(saves.IsEnemySeen("no_such_enemy"));
  saves.MarkEnemySeen("harrier");
  EXPECT_TRUE(saves.HasSeenFlyingEnemies());
}

TEST_F(ProfileSavesTest, AMarkAlreadyHeldAsksForNoSave) {
  ProfileSaves saves(*manager);
  saves.MarkMusicHeard(3);
  const std::uint64_t revision = manager->PresentationRevision();
  saves.MarkMusicHeard(3);
  EXPECT_EQ(manager->PresentationRevision(), revision);
  saves.MarkMusicHeard(4);
  EXPECT_GT(manager->PresentationRevision(), revision);
}

TEST_F(ProfileSavesTest, ARIASlotOutsideTheFourIsIgnored) {
  ProfileSaves saves(*manager);
  saves.SetARIASlot(2, data::ARIAFermata);
  saves.SetARIASlot(4, data::ARIAReprise);
  saves.SetARIASlot(-1, data::ARIAReprise);
  EXPECT_EQ(saves.GetARIASlots(), (std::array<data::ARIAAbilityType, 4>{0, 0, data::ARIAFermata, 0}));
}

// Each row of the role reaches the manager's operation: what it answers and
// the saves it asks for.
TEST_F(ProfileSavesTest, RowsForwardToTheManagersOperations) {
  ProfileSaves saves(*manager);
  SaveManager& role = saves;
  struct Row {
    const char* row;
    std::function<std::int64_t()> run;
    std::int64_t result;
    std::uint64_t revisions;
  };
  const std::vector<Row> rows = {
      // A first clear of level 1 also unlocks the heroes: two saves.
      {"CompleteLevelAtDifficulty", [&] { return role.CompleteLevelAtDifficulty(1, 1, 500); }, 60, 2},
      {"SetDifficultyStars", [&] { return role.SetDifficultyStars(1, 1, 3), 0; }, 0, 1},
      // The tier's stars already raised the overall rating.
      {"SetStarRating", [&] { return role.SetStarRating(1, 3), 0; }, 0, 0},
      {"AddCrystals", [&] { return role.AddCrystals(5), 0; }, 0, 1},
      {"MarkTransmissionSeen", [&] { return role.MarkTransmissionSeen("act1_victory"), 0; }, 0, 1},
      {"MarkEnemySeen", [&] { return role.MarkEnemySeen("fast"), 0; }, 0, 1},
      {"IsEnemySeen", [&] { return std::int64_t{role.IsEnemySeen("fast")}; }, 1, 0},
      {"MarkMusicHeard", [&] { return role.MarkMusicHeard(7), 0; }, 0, 1},
      {"GetUnlockedTowers", [&] { return static_cast<std::int64_t>(role.GetUnlockedTowers().size()); }, 7, 0},
      {"SetARIASlot", [&] { return role.SetARIASlot(0, data::ARIADaCapo), 0; }, 0, 1},
      {"GetARIASlots", [&] { return role.GetARIASlots()[0]; }, data::ARIADaCapo, 0},
      {"SetTargetingMode", [&] { return role.SetTargetingMode("pulse", data::TargetMode::Last, 2), 0; }, 0, 1},
      {"GetUnlockedSkillsForTower",
       [&] { return static_cast<std::int64_t>(role.GetUnlockedSkillsForTower("pulse").size()); }, 0, 0},
      {"GetActiveMode", [&] { return static_cast<std::int64_t>(role.GetActiveMode("pulse").size()); }, 0, 0},
      {"CompleteChallenge", [&] { return role.CompleteChallenge("hero_intro"), 0; }, 0, 1},
      {"IsMasteryCompleted", [&] { return std::int64_t{role.IsMasteryCompleted(1)}; }, 0, 0},
      {"UpdateDailyTrialRecord", [&] { return role.UpdateDailyTrialRecord("2026-03-09", 12, 8450).second; }, 204, 1},
      {"UpdateEndlessHighWave", [&] { return role.UpdateEndlessHighWave(2, 10), 0; }, 0, 1},
      {"UpdateEndlessHighScore", [&] { return std::int64_t{role.UpdateEndlessHighScore(2, 10)}; }, 1, 1},
  };
  for (const Row& row : rows) {
    const std::uint64_t before = manager->PresentationRevision();
    EXPECT_EQ(row.run(), row.result) << row.row;
    EXPECT_EQ(manager->PresentationRevision() - before, row.revisions) << row.row;
  }
  EXPECT_EQ(manager->GetCrystals(), 269);
  EXPECT_EQ(manager->GetEndlessHighWave(2), 10);
  EXPECT_EQ(manager->GetDifficultyStars(1, data::DifficultyTier::Normal), 3);
  EXPECT_EQ(manager->GetStarRating(1), 3);
  EXPECT_TRUE(manager->IsDifficultyUnlocked(1, data::DifficultyTier::Hard));
  EXPECT_TRUE(manager->IsTransmissionSeen("act1_victory"));
  EXPECT_TRUE(manager->IsMusicHeard(7));
  EXPECT_TRUE(manager->IsChallengeCompleted("hero_intro"));
  EXPECT_EQ(manager->GetTargetingMode("pulse"), std::pair(data::TargetMode::Last, std::int8_t{2}));
}

// The program registers the encounter as the gameplay scene: entered, ticked
// and left only through the scene interface, it plays stage 1 on the
// profile and records the kinds it met.
TEST_F(ProfileSavesTest, StageOneRunsThroughTheSceneInterface) {
  ProfileSaves saves(*manager);
  auto encounter = std::make_unique<Scene>();
  encounter->SetSaveManager(&saves);
  encounter->SetLevel(1);
  encounter->mcpSkipBriefing = true;  // no player here to read ZAVO's briefing or intro
  game::Scene& scene = *encounter;
  scene.OnEnter();
  for (int tick = 0; tick < 60 * 40; ++tick) ASSERT_TRUE(scene.Update());
  EXPECT_GT(encounter->waveMgr.number, 0);
  EXPECT_TRUE(saves.IsEnemySeen("basic"));
  scene.OnExit();
}

}  // namespace
}  // namespace lq::gameplay
