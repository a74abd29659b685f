// The profile screen against a real save manager in a temporary folder:
// the card geometry, pointer targets, and where activating a slot leads.

#include "internal/scenes/profileselect/profileselect.h"

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "internal/game/log_capture_test_util.h"
#include "internal/input/tick_test_util.h"
#include "internal/save/manager_test_util.h"

namespace lq::profileselect {
namespace {

using save::testing::TempFolder;

class recordingGame final : public SceneSetter, public GameplayStarter {
 public:
  void SetScene(game::SceneID id) override { scenes.push_back(id); }
  void SetLevel(int64_t l) override { level = l; }
  void SetMode(int64_t m) override { mode = m; }
  std::vector<game::SceneID> scenes;
  int64_t level = 0, mode = -1;
};

class ProfileSelectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = save::testing::ManagerIn(folder);
    scene = std::make_unique<Scene>(&game);
    scene->SetGameplayScene(&game);
    scene->SetSaveManager(manager.get());
  }
  TempFolder folder;
  std::unique_ptr<save::Manager> manager;
  recordingGame game;
  std::unique_ptr<Scene> scene;
};

TEST(ProfileCards, DesktopRowOfThree) {
  const double xs[] = {420, 790, 1160};
  for (int slot = 0; slot < 3; ++slot) {
    const rect r = cardRect(slot);
    EXPECT_EQ(r.x, xs[slot]);
    EXPECT_EQ(r.y, 330);
    EXPECT_EQ(r.w, 340);
    EXPECT_EQ(r.h, 380);
    const rect d = deleteButtonRect(slot);
    EXPECT_EQ(d.x, xs[slot] + 340 - 50 - 10);
    EXPECT_EQ(d.y, 340);
  }
}

TEST_F(ProfileSelectTest, AFreshProfileGoesToTheTutorialWithTheFirstHero) {
  scene->OnEnter();
  EXPECT_EQ(scene->selectedSlot(), 0);
  scene->activateSlot(0);
  EXPECT_EQ(game.scenes, std::vector<game::SceneID>{game::SceneGameplay});
  EXPECT_EQ(game.level, 1);
  EXPECT_EQ(game.mode, kTutorialMode);
  EXPECT_EQ(manager->GetSelectedHero(), "hero_overture");
}

TEST_F(ProfileSelectTest, ACompletedOrDeferredTutorialLeadsToTheHub) {
  for (bool deferred : {false, true}) {
    ASSERT_TRUE(manager->LoadProfile(1));
    manager->UpdateProfile([&](save::PlayerData& d) {
      if (deferred) {
        d.TrainingLessons.emplace();
        (*d.TrainingLessons)["basics"].Deferred = true;
      } else {
        d.TutorialCompleted = true;
      }
      d.SelectedHero = "hero_adagio";
      return true;
    });
    manager->FlushNow();
    game.scenes.clear();
    scene->activateSlot(1);
    EXPECT_EQ(game.scenes, std::vector<game::SceneID>{game::SceneStageSelect}) << "deferred " << deferred;
    EXPECT_EQ(manager->GetSelectedHero(), "hero_adagio");
  }
}

TEST_F(ProfileSelectTest, AnUnreadableSlotIsMarkedLoggedAndLeftAsItWas) {
  manager.reset();
  std::filesystem::create_directories(folder / "app");
  const std::string path = folder / "app/profile_2.json";
  save::testing::WriteAll(path, "{ this is not json");
  manager = save::testing::ManagerIn(folder);
  scene->SetSaveManager(manager.get());
  scene->OnEnter();
  game::LogCapture log;
  scene->activateSlot(1);
  EXPECT_TRUE(scene->loadFailed(1));
  EXPECT_TRUE(game.scenes.empty());
  ASSERT_EQ(log.With("[PROFILE] Failed to load slot 1: ").size(), 1u);
  EXPECT_EQ(save::testing::ReadAll(path), "{ this is not json");
  // Its DEL button is not offered, whatever the summary says.
  const rect d = deleteButtonRect(1);
  EXPECT_EQ(scene->resolveProfilePointer(d.x + 5, d.y + 5).first, pointerTarget::Card);
}

TEST_F(ProfileSelectTest, PointerTargetsOnCardsAndTheirDeleteButtons) {
  ASSERT_TRUE(manager->LoadProfile(2));
  manager->FlushNow();
  scene->OnEnter();
  EXPECT_EQ(scene->selectedSlot(), 2);
  const rect d0 = deleteButtonRect(0), d2 = deleteButtonRect(2);
  struct {
    double x, y;
    pointerTarget target;
    int slot;
  } cases[] = {
      {d0.x + 1, d0.y + 1, pointerTarget::Card, 0},  // an empty card has no DEL button
      {d2.x + 1, d2.y + 1, pointerTarget::Delete, 2},
      {cardRect(1).x, cardRect(1).y + 380, pointerTarget::Card, 1},  // edges belong to the card
      {405, 500, pointerTarget::None, -1},
  };
  for (const auto& c : cases) {
    const auto [target, slot] = scene->resolveProfilePointer(c.x, c.y);
    EXPECT_EQ(target, c.target) << c.x << "," << c.y;
    EXPECT_EQ(slot, c.slot) << c.x << "," << c.y;
  }
}

TEST(CloudStatus, LinesWithoutAndWithAMirror) {
  save::CloudSyncInfo info{.Provider = "steam", .Status = save::CloudSyncStatus::Error, .LastError = "timeout"};
  EXPECT_EQ(cloudStatusLines(info, "").first, "STEAM // ERROR");
  EXPECT_EQ(cloudStatusLines(info, "").second, "TAP / R TO RETRY \u2014 TIMEOUT");
  info.LastError.clear();
  EXPECT_EQ(cloudStatusLines(info, "").second, "TAP / R TO RETRY");
  EXPECT_EQ(cloudStatusLines(info, "SELECT A PROFILE TO RETRY").second, "SELECT A PROFILE TO RETRY");
  info.Status = save::CloudSyncStatus::Synced;
  EXPECT_EQ(cloudStatusLines(info, "").second, "CLOUD READY");
  EXPECT_FALSE(cloudRetryable(info));
}

TEST_F(ProfileSelectTest, WithoutACloudProviderNothingIsRetriedOrInConflict) {
  EXPECT_EQ(manager->CloudSyncInfo().Provider, "None");
  EXPECT_EQ(manager->CloudSyncInfo().Status, save::CloudSyncStatus::Disabled);
  EXPECT_FALSE(manager->HasCloudConflict(0));
  EXPECT_EQ(manager->ResolveCloudConflict(0, true).error().Text(), "cloud sync is not configured");
  EXPECT_EQ(manager->RetryCloudSync(3).error().Text(), "invalid profile slot 3");
  EXPECT_EQ(manager->RetryCloudSync(0).error().Text(), "profile 0 must be active before retrying cloud sync");
  ASSERT_TRUE(manager->LoadProfile(0));
  EXPECT_EQ(manager->RetryCloudSync(0).error().Text(), "cloud sync is not configured");
}

TEST_F(ProfileSelectTest, IdleTicksAllocateNothing) {
  scene->OnEnter();
  ASSERT_TRUE(scene->Update());
  base::testing::AllocationProbe probe;
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(scene->Update());
  EXPECT_EQ(probe.Count(), 0u);
}

TEST_F(ProfileSelectTest, ActivationAppliesTheProfilesSavedBindings) {
  ASSERT_TRUE(manager->LoadProfile(1));
  manager->UpdateProfile([](save::PlayerData& d) {
    d.TutorialCompleted = true;
    d.InputBindings = bindings::BindingData{{"pause", bindings::BindingEntry{.Keys = std::vector<std::string>{"K"}}},
                                            {"cancel", std::nullopt}};
    return true;
  });
  manager->FlushNow();
  input::Actions actions(nullptr);
  scene->SetActions(&actions);
  scene->OnEnter();
  EXPECT_EQ(actions.GetResolvedBinding(input::ActionPause).Keys, std::vector<engine::Key>{engine::KeyP});
  scene->activateSlot(1);
  const input::ResolvedBinding& pause = actions.GetResolvedBinding(input::ActionPause);
  EXPECT_EQ(pause.Keys, std::vector<engine::Key>{engine::KeyK});
  EXPECT_FALSE(pause.ButtonValid);
  // A null entry reads as missing: the default comes back.
  EXPECT_EQ(actions.GetResolvedBinding(input::ActionCancel).Keys, std::vector<engine::Key>{engine::KeyEscape});
  EXPECT_EQ(actions.GetBindingData().size(), 37u);
}

TEST_F(ProfileSelectTest, ThePadStepsThroughTheSlotsAndItsAButtonActivates) {
  input::Gamepad pad(1920, 1080);
  input::Actions actions(&pad);
  scene->SetActions(&actions);
  scene->SetGamepad(&pad);
  scene->OnEnter();
  ASSERT_EQ(scene->selectedSlot(), 0);
  const auto press = [&](std::set<int64_t> buttons) {
    input::testing::fakeTick t;
    t.next(std::move(buttons));
    actions.updateFrom(t, true);
    ASSERT_TRUE(scene->Update());
  };
  press({engine::StandardGamepadButtonLeftRight});  // D-pad right
  press({});
  EXPECT_EQ(scene->selectedSlot(), 1);
  press({engine::StandardGamepadButtonRightBottom});  // A
  EXPECT_EQ(game.scenes, std::vector<game::SceneID>{game::SceneGameplay});
  EXPECT_EQ(manager->GetSelectedHero(), "hero_overture");  // the new profile is the active one
}

}  // namespace
}  // namespace lq::profileselect
