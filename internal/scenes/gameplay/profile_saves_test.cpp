// The encounter's view of a real profile: what it reads and the marks it
// leaves, and a stage run through the application's scene interface.

#include "internal/scenes/gameplay/profile_saves.h"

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

// The program registers the encounter as the gameplay scene: entered, ticked
// and left only through the scene interface, it plays stage 1 on the
// profile and records the kinds it met.
TEST_F(ProfileSavesTest, StageOneRunsThroughTheSceneInterface) {
  ProfileSaves saves(*manager);
  auto encounter = std::make_unique<Scene>();
  encounter->SetSaveManager(&saves);
  encounter->SetLevel(1);
  game::Scene& scene = *encounter;
  scene.OnEnter();
  for (int tick = 0; tick < 60 * 40; ++tick) ASSERT_TRUE(scene.Update());
  EXPECT_GT(encounter->waveMgr.number, 0);
  EXPECT_TRUE(saves.IsEnemySeen("basic"));
  scene.OnExit();
}

}  // namespace
}  // namespace lq::gameplay
