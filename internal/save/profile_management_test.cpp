#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "internal/save/manager.h"
#include "internal/save/manager_test_util.h"

namespace lq::save {
namespace {

using namespace testing;

TEST(DeleteProfile, MovesTheFilesAsideWithAStampAndLeavesATombstone) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  std::string path = m->ProfilePath(1);
  WriteAll(path, "{\"crystals\": 5}");
  WriteAll(path + ".1", "one");
  WriteAll(path + ".3", "three");
  LogCapture log;

  ASSERT_TRUE(m->DeleteProfile(1));
  std::vector<std::string> names = dir.Names("app");
  ASSERT_EQ(names.size(), 4u) << fmt::format("{}", fmt::join(names, " "));
  EXPECT_EQ(names[0], "profile_2.json.1.deleted." + names[0].substr(names[0].size() - 15));
  std::string stamp = StampAfter(names[0], "profile_2.json.1.deleted.");
  ASSERT_FALSE(stamp.empty()) << names[0];
  EXPECT_EQ(names[1], "profile_2.json.3.deleted." + stamp);
  EXPECT_EQ(names[2], "profile_2.json.cloud-delete");
  EXPECT_EQ(names[3], "profile_2.json.deleted." + stamp);
  EXPECT_EQ(ReadAll(dir / ("app/" + names[3])), "{\"crystals\": 5}");
  EXPECT_EQ(ReadAll(dir / ("app/" + names[1])), "three");
  EXPECT_TRUE(std::regex_match(ReadAll(path + ".cloud-delete"),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{1,9})?Z\n)")));
  EXPECT_TRUE(log.Contains("[SAVE] Deleted profile slot 1 -> " + path + ".deleted." + stamp));
}

TEST(DeleteProfile, AMissingFileChangesNothing) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  ASSERT_TRUE(m->LoadProfile(0));  // created, not yet written
  std::uint64_t revision = m->PresentationRevision();
  ASSERT_TRUE(m->DeleteProfile(0));
  EXPECT_TRUE(dir.Names("app").empty());
  EXPECT_EQ(m->GetActiveSlot(), 0);
  EXPECT_EQ(m->PresentationRevision(), revision);
  EXPECT_FALSE(m->DeleteProfile(3));
}

TEST(DeleteProfile, DeletingTheActiveSlotLeavesNoProfileAndNothingToWrite) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  ASSERT_TRUE(m->LoadProfile(2));
  m->FlushNow();
  SetCrystals(*m, 9);  // pending
  std::uint64_t revision = m->PresentationRevision();
  ASSERT_TRUE(m->DeleteProfile(2));
  EXPECT_EQ(m->GetActiveSlot(), -1);
  EXPECT_EQ(m->PresentationRevision(), revision + 1);
  EXPECT_EQ(Crystals(*m), 0);
  m->Close();
  EXPECT_FALSE(Exists(m->ProfilePath(2))) << "the pending change wrote nothing";
}

TEST(DeleteProfile, AFailedMoveKeepsTheProfileAndRemovesTheNewTombstone) {
  TempFolder dir;
  ManagerOptions options = OptionsFor(dir);
  std::string path = dir / "app/profile_1.json";
  options.fileOps = RenameOfFails(path, "device busy");
  auto m = Manager::newManagerWithDir(dir / "app", false, options);
  WriteAll(path, "{}");
  base::Status got = m->DeleteProfile(0);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Text(), "delete profile 0: device busy");
  EXPECT_EQ(dir.Names("app"), std::vector<std::string>{"profile_1.json"});
}

// The existence checks go through the manager's file operations: a status
// query that fails stops the deletion before anything moves.
TEST(DeleteProfile, AFailedExistenceCheckMovesNothing) {
  TempFolder dir;
  ManagerOptions options = OptionsFor(dir);
  std::string path = dir / "app/profile_1.json";
  auto realExists = options.fileOps.pathExists;
  options.fileOps.pathExists = [&](const std::string& p) -> base::Result<bool> {
    if (p == path || p == path + ".cloud-delete") return std::unexpected(base::Error("permission denied"));
    return realExists(p);
  };
  auto m = Manager::newManagerWithDir(dir / "app", false, options);
  WriteAll(path, "{}");
  base::Status got = m->DeleteProfile(0);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Text(), "inspect profile 0 before delete: permission denied");
  EXPECT_EQ(dir.Names("app"), std::vector<std::string>{"profile_1.json"});
}

TEST(CreateProfile, ReplacesAnOlderProfileAtTheNextWrite) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  std::string path = m->ProfilePath(0);
  WriteAll(path, "{\"crystals\": 70}");
  m->CreateProfile(0);
  EXPECT_EQ(m->GetActiveSlot(), 0);
  EXPECT_EQ(Crystals(*m), 0);
  EXPECT_EQ(m->SaveRequested(), 1u);
  m->Close();
  EXPECT_EQ(CrystalsIn(path), 0);
  EXPECT_EQ(CrystalsIn(path + ".1"), 70);
}

TEST(UnloadProfile, WritesTheProfileThenLeavesNoSlotActive) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  ASSERT_TRUE(m->LoadProfile(1));
  SetCrystals(*m, 31);
  std::uint64_t revision = m->PresentationRevision();
  m->UnloadProfile();
  EXPECT_EQ(CrystalsIn(m->ProfilePath(1)), 31);
  EXPECT_FALSE(m->IsProfileLoaded());
  EXPECT_EQ(m->PresentationRevision(), revision + 1);
  EXPECT_EQ(m->SaveCompleted(), m->SaveRequested());
}

}  // namespace
}  // namespace lq::save
