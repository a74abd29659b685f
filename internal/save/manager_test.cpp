#include "internal/save/manager.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "internal/save/manager_test_util.h"

namespace lq::save {
namespace {

using namespace testing;

TEST(Manager, CreatesTheApplicationFolder) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "app"));
  EXPECT_FALSE(m->IsProfileLoaded());
  EXPECT_EQ(m->GetActiveSlot(), -1);
  EXPECT_EQ(m->ProfilePath(2), dir / "app/profile_3.json");
  EXPECT_FALSE(m->Settings().HasSavedSettings());
}

TEST(Manager, AFolderThatCannotBeMadeIsLoggedAndTheManagerStillStarts) {
  TempFolder dir;
  ManagerOptions options = OptionsFor(dir);
  options.fileOps.makeFolders = [](const std::string&, mode_t) -> base::Status {
    return base::Fail("read-only file system");
  };
  LogCapture log;
  auto m = Manager::newManagerWithDir(dir / "app", false, options);
  EXPECT_TRUE(log.Contains("[SAVE] failed to create save dir " + (dir / "app") + ": read-only file system"));
  EXPECT_FALSE(std::filesystem::exists(dir / "app"));
  EXPECT_FALSE(m->Settings().HasSavedSettings());
}

TEST(Manager, FourSavesLeaveThreeRollingBackups) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  ASSERT_TRUE(m->LoadProfile(0));
  std::string path = m->ProfilePath(0);
  for (int save = 1; save <= 4; ++save) {
    SetCrystals(*m, save * 100);
    m->FlushNow();
  }
  EXPECT_EQ(CrystalsIn(path), 400);
  EXPECT_EQ(CrystalsIn(path + ".1"), 300);
  EXPECT_EQ(CrystalsIn(path + ".2"), 200);
  EXPECT_EQ(CrystalsIn(path + ".3"), 100);
  EXPECT_FALSE(Exists(path + ".tmp"));
  EXPECT_EQ(m->SaveCompleted(), m->SaveRequested());
}

TEST(Manager, NeverReplacesAProfileThatBecameUnreadable) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  ASSERT_TRUE(m->LoadProfile(0));
  m->FlushNow();
  std::string path = m->ProfilePath(0);
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  LogCapture log;

  SetCrystals(*m, 77);
  m->FlushNow();
  m->Close();
  EXPECT_TRUE(log.Contains("[SAVE] refusing to replace unreadable profile (path=" + path + ")"));
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_FALSE(Exists(path + ".1"));
  EXPECT_FALSE(Exists(path + ".tmp"));
  EXPECT_LT(m->SaveCompleted(), m->SaveRequested()) << "the change stays pending";
}

TEST(Manager, RecoversFromTheFirstBackupThatDecodes) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  std::string path = m->ProfilePath(1);
  WriteAll(path, "{\"crystals\": 1");
  WriteAll(path + ".1", "not json");
  WriteAll(path + ".2", "{\"crystals\": 222}");
  LogCapture log;

  ASSERT_TRUE(m->LoadProfile(1));
  EXPECT_TRUE(log.Contains("[SAVE] Recovered profile slot 1 from backup"));
  EXPECT_EQ(m->GetActiveSlot(), 1);
  EXPECT_EQ(Crystals(*m), 222);
  EXPECT_EQ(ReadAll(path), "{\"crystals\": 222}");
  std::vector<std::string> aside = dir.NamesStartingWith("profile_2.json.corrupt.", "app");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadAll(dir / ("app/" + aside[0])), "{\"crystals\": 1");
}

TEST(Manager, AMissingProfileWithABackupIsARecoveryNotACreation) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  std::string path = m->ProfilePath(0);
  WriteAll(path + ".1", "{\"crystals\": 41}");
  LogCapture log;
  ASSERT_TRUE(m->LoadProfile(0));
  EXPECT_TRUE(log.Contains("[SAVE] Recovered profile slot 0 from backup"));
  EXPECT_EQ(m->SaveRequested(), 0u) << "a recovered profile is not new";
  EXPECT_EQ(ReadAll(path), "{\"crystals\": 41}");
}

TEST(Manager, AProfileThatDoesNotDecodeAndHasNoBackupIsLeftAlone) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  ASSERT_TRUE(m->LoadProfile(2));
  std::string path = m->ProfilePath(0);
  WriteAll(path, "{} trailing");

  base::Status got = m->LoadProfile(0);
  ASSERT_FALSE(got);
  EXPECT_TRUE(got.error().Text().starts_with("profile 0 unmarshal: ")) << got.error().Text();
  EXPECT_EQ(ReadAll(path), "{} trailing");
  EXPECT_EQ(m->GetActiveSlot(), 2) << "the previous slot stays active";
}

TEST(Manager, LoadErrorsNameTheSlot) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  for (std::int64_t slot : {-1, 3}) {
    base::Status got = m->LoadProfile(slot);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().Text(), fmt::format("invalid profile slot {}", slot));
  }
  std::filesystem::create_directory(m->ProfilePath(0));
  base::Status unreadable = m->LoadProfile(0);
  ASSERT_FALSE(unreadable);
  EXPECT_TRUE(unreadable.error().Text().starts_with("read profile 0: read ")) << unreadable.error().Text();

  std::filesystem::create_directory(m->ProfilePath(1) + ".1");
  base::Status badBackup = m->LoadProfile(1);
  ASSERT_FALSE(badBackup);
  EXPECT_TRUE(badBackup.error().Text().starts_with("recover profile 1: read backup " + m->ProfilePath(1) + ".1: "))
      << badBackup.error().Text();
  EXPECT_EQ(m->GetActiveSlot(), -1);
}

TEST(Manager, AnEmptySlotStartsAFreshProfileWrittenByTheWorker) {
  TempFolder dir;
  auto m = ManagerIn(dir, SaveTimings{std::chrono::milliseconds(20), std::chrono::hours(24)});
  LogCapture log;
  ASSERT_TRUE(m->LoadProfile(0));
  EXPECT_TRUE(log.Contains("[SAVE] Created new profile in slot 0"));
  EXPECT_EQ(m->SaveRequested(), 1u);
  m->Close();
  PlayerData written = ProfileIn(m->ProfilePath(0));
  EXPECT_EQ(written.Version, 2);
  ASSERT_TRUE(written.UnlockedTowers);
  EXPECT_TRUE(written.UnlockedTowers->at("pulse"));
}

TEST(Manager, AnEmptyObjectLoadsAsAnExistingProfile) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  WriteAll(m->ProfilePath(0), "{}");
  LogCapture log;
  ASSERT_TRUE(m->LoadProfile(0));
  EXPECT_TRUE(log.Contains("[SAVE] Loaded profile slot 0 from " + m->ProfilePath(0)));
  EXPECT_EQ(m->SaveRequested(), 0u);
  m->ReadProfile([](const PlayerData& d) {
    EXPECT_EQ(d.Version, 2);
    ASSERT_TRUE(d.UnlockedTowers);
    EXPECT_TRUE(d.UnlockedTowers->at("pulse"));
    EXPECT_TRUE(d.UnlockedTowers->at("missile"));
  });
}

TEST(Manager, VersionsBelowTwoAreRaisedAndHigherOnesKept) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  WriteAll(m->ProfilePath(0), "{\"version\": 1}");
  WriteAll(m->ProfilePath(1), "{\"VERSION\": 7}");
  ASSERT_TRUE(m->LoadProfile(0));
  EXPECT_EQ(m->ReadProfile([](const PlayerData& d) { return d.Version; }), 2);
  ASSERT_TRUE(m->LoadProfile(1));
  EXPECT_EQ(m->ReadProfile([](const PlayerData& d) { return d.Version; }), 7);
}

TEST(Manager, PeekSummarisesASlotWithoutLoadingIt) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  WriteAll(m->ProfilePath(1),
           R"({"crystals": 40, "completed_levels": {"3": true, "12": false}, "star_ratings": {"3": 2, "12": 1},
               "achievements": {"a": true, "b": false}, "tutorial_completed": true})");
  WriteAll(m->ProfilePath(2), "broken");
  ProfileSummary want{.Exists = true, .Slot = 1, .HighestLevel = 12, .TotalStars = 3, .Crystals = 40,
                      .TutorialDone = true, .AchievementCount = 1};
  EXPECT_EQ(m->PeekProfile(1), want);
  EXPECT_EQ(m->PeekProfile(0), ProfileSummary{.Slot = 0});
  EXPECT_EQ(m->PeekProfile(2), ProfileSummary{.Slot = 2});
  EXPECT_EQ(m->PeekProfile(5), ProfileSummary{.Slot = 5});
  EXPECT_FALSE(m->IsProfileLoaded());
}

TEST(Manager, WithNoActiveSlotAWriteTouchesNothing) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  int told = 0;
  m->SetSaveObserver([&](bool) { ++told; });
  m->FlushNow();
  EXPECT_EQ(told, 2) << "the observer hears the start and the end";
  m->Close();
  EXPECT_TRUE(dir.Names() == std::vector<std::string>{"app"});
  EXPECT_TRUE(std::filesystem::is_empty(dir / "app"));
}

TEST(Manager, ANaNIsNotWrittenAndTheFileKeepsItsBytes) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  ASSERT_TRUE(m->LoadProfile(0));
  m->FlushNow();
  std::string before = ReadAll(m->ProfilePath(0));
  m->UpdateProfile([](PlayerData& d) {
    d.LifetimeStats.emplace();
    d.LifetimeStats->TimePlayed = std::nan("");
    return true;
  });
  LogCapture log;
  m->FlushNow();
  EXPECT_TRUE(log.Contains("[SAVE] marshal error: json: unsupported value: NaN"));
  EXPECT_EQ(ReadAll(m->ProfilePath(0)), before);
}

}  // namespace
}  // namespace lq::save
