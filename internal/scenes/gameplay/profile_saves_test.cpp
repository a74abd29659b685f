// The encounter's view of a real profile: what it reads and the marks it
// leaves, and a stage run through the application's scene interface.

#include "internal/scenes/gameplay/profile_saves.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "internal/data/init.h"
#include "internal/game/scene.h"
#include "internal/save/test_folder.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/stage_play_test_util.h"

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
      {"RecordMatchStats", [&] { return role.RecordMatchStats({.GameMode = "endless", .Score = 77}), 0; }, 0, 1},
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
  EXPECT_EQ(manager->GetLifetimeStats().HighestEndlessScore, 77);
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

// The optional rows the encounter finds on the role reach the manager too.
TEST_F(ProfileSavesTest, OptionalRowsForwardToTheManager) {
  ProfileSaves saves(*manager);
  SaveManager& role = saves;
  auto* recorder = dynamic_cast<TrainingLessonRecorder*>(&role);
  ASSERT_NE(recorder, nullptr);
  const std::uint64_t before = manager->PresentationRevision();
  recorder->RecordTrainingLesson("basics", true, false, true);
  EXPECT_EQ(manager->PresentationRevision() - before, 1u);
  const save::TrainingLessonProgress basics = manager->GetTrainingLessonProgress("basics");
  EXPECT_TRUE(basics.Introduced && basics.Practiced && basics.Deferred && !basics.Completed);

  auto* preparer = dynamic_cast<EndlessSnapshotCapacityPreparer*>(&role);
  ASSERT_NE(preparer, nullptr);
  preparer->PrepareEndlessSnapshotCapacity(12);
  EXPECT_EQ(manager->PresentationRevision() - before, 1u);
  EXPECT_FALSE(manager->GetActiveEndlessRun());
}

// A stored endless run is the endless encounter's to clear: a campaign stage
// that ends leaves it to be resumed.
TEST_F(ProfileSavesTest, OnlyAnEndlessEncounterClearsTheStoredRun) {
  data::Init();
  ProfileSaves saves(*manager);
  for (const auto& [mode, kept] : {std::pair{GameMode::Normal, true},
                                   {GameMode::Gauntlet, true},
                                   {GameMode::Daily, true},
                                   {GameMode::Endless, false}}) {
    SCOPED_TRACE(GameModeName(mode));
    save::EndlessSaveData run{.LevelID = 3, .Wave = 12, .Lives = 4};
    manager->SaveActiveEndlessRun(&run);
    Scene scene;
    scene.paths = {{{0, 100}, {1000, 100}}};
    scene.corePositions = {{1000, 100}};
    scene.startingLives = 20;
    scene.lives = 0;
    scene.gameMode = mode;
    scene.saveManager = &saves;
    for (int i = 0; i < 300; ++i) scene.checkEncounterEnd(1.0 / 60);
    EXPECT_EQ(scene.state, GameState::Defeat);
    EXPECT_EQ(manager->GetActiveEndlessRun().has_value(), kept);
    scene.saveManager = nullptr;
  }
}

// Stage 1 won by the Overture on a profile kept in real files: the result
// leaves the encounter's figures in the lifetime statistics, which a second
// manager reads back from profile_1.json. The armed ticks before the result
// allocate nothing with the real manager behind the role.
TEST(ProfileSavesStage, AWonStageLeavesItsLifetimeStatisticsInTheProfileFile) {
  data::Init();
  save::testing::TempFolder folder;
  auto manager = save::Manager::newManagerWithDir(folder.path(), false, {.homeDir = folder.path()});
  ASSERT_TRUE(manager->LoadProfile(0));
  manager->SetSelectedHero("hero_overture");
  ProfileSaves saves(*manager);
  auto scene = std::make_unique<Scene>();
  scene->SetSaveManager(&saves);
  scene->SetLevel(1);
  scene->SetDifficulty(static_cast<std::int64_t>(data::DifficultyTier::Normal));
  scene->mcpForcedSeed = 11;
  scene->mcpSkipBriefing = true;
  scene->OnEnter();
  ASSERT_TRUE(scene->capacityFrozen);
  const geom::Vec2 spot = testing::coveringSpot(*scene);
  ASSERT_TRUE(scene->MCPPlaceTower("hero_overture", spot.X, spot.Y).has_value());
  const Tower* hero = scene->heroTower;
  ASSERT_NE(hero, nullptr);

  std::uint64_t armedAllocations = 0;
  for (int tick = 0; tick < 60 * 60 * 30 && scene->endScreen.victoryDelayTimer == 0 &&
                     scene->state == GameState::Playing;
       ++tick) {
    if (tick % 30 == 0) {
      (void)scene->MCPUpgradeTower(hero->ID);
      if (scene->waveMgr.activeLen == 0 && scene->enemies.empty()) (void)scene->MCPStartWave();
    }
    base::testing::AllocationProbe probe;
    (void)scene->Update();
    if (scene->endScreen.victoryDelayTimer == 0) armedAllocations += probe.Count();
  }
  EXPECT_EQ(armedAllocations, 0u);
  while (scene->state == GameState::Playing) (void)scene->Update();
  ASSERT_EQ(scene->state, GameState::Victory);
  const std::int64_t kills = scene->enemiesKilled, score = scene->score;
  const double damage = scene->endScreen.finalDamageDealt;
  const double heroDamage = hero->TotalDamage;
  const std::string heroName = hero->Def->Name;
  scene->OnExit();
  manager->Close();

  auto reread = save::Manager::newManagerWithDir(folder.path(), false, {.homeDir = folder.path()});
  ASSERT_TRUE(reread->LoadProfile(0));
  const save::LifetimeStats s = reread->GetLifetimeStats();
  EXPECT_EQ(s.LevelsAttempted, 1);
  EXPECT_EQ(s.LevelsCompleted, 1);
  EXPECT_GT(kills, 0);
  EXPECT_EQ(s.EnemiesKilled, kills);
  EXPECT_EQ(s.StarsEarned, 3);
  EXPECT_EQ(s.HighestScore, score);
  EXPECT_EQ(s.HighestEndlessScore, 0);
  EXPECT_GT(s.TimePlayed, 0);
  EXPECT_EQ(s.DamageDealt, damage);
  EXPECT_EQ(s.TowersPlaced, 1);
  EXPECT_EQ(s.TowerUsageCounts, (save::Map<std::string, std::int64_t>{{{heroName, 1}}}));
  EXPECT_EQ(s.TowerDamageDealt, (save::Map<std::string, double>{{{heroName, heroDamage}}}));
  std::int64_t killsByKind = 0;
  for (const auto& [name, n] : *s.EnemyKillCounts) killsByKind += n;
  EXPECT_EQ(killsByKind, kills);
  ASSERT_TRUE(s.ModeStat && s.ModeStat->contains("normal"));
  const save::ModeStats& normal = *s.ModeStat->at("normal");
  EXPECT_EQ(normal.Played, 1);
  EXPECT_EQ(normal.Won, 1);
  EXPECT_EQ(normal.BestScore, score);
  EXPECT_EQ(reread->GetStarRating(1), 3);
  reread->Close();
}

}  // namespace
}  // namespace lq::gameplay
