#include <filesystem>

#include <gtest/gtest.h>

#include "internal/save/manager.h"
#include "internal/save/manager_test_util.h"

namespace lq::save {
namespace {

using namespace testing;

class LegacyMigration : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir / "app"); }
  TempFolder dir;
};

TEST_F(LegacyMigration, SplitsSaveJsonIntoTheFirstSlotAndTheSettings) {
  WriteAll(dir / "app/save.json", R"({"crystals": 500, "music_volume": 30, "unknown": 1})");
  LogCapture log;
  auto m = ManagerIn(dir);

  EXPECT_TRUE(log.Contains("[SAVE] Migrating save.json to profile system..."));
  EXPECT_TRUE(log.Contains("[SAVE] Migration complete: save.json -> profile_1.json + settings.json"));
  EXPECT_EQ(CrystalsIn(dir / "app/profile_1.json"), 500);
  EXPECT_TRUE(m->Settings().HasSavedSettings()) << "the migrated settings are the ones this start reads";
  EXPECT_EQ(m->Settings().GetMusicVolume(), 30);
  EXPECT_EQ(m->Settings().GetSFXVolume(), 70) << "keys the old file lacks keep their defaults";

  std::vector<std::string> names = dir.Names("app");
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "profile_1.json");
  EXPECT_FALSE(StampAfter(names[1], "save.json.migrated.").empty()) << names[1];
  EXPECT_EQ(names[2], "settings.json");

  // The profile is written exactly as the manager itself writes it.
  ASSERT_TRUE(m->LoadProfile(0));
  EXPECT_EQ(Crystals(*m), 500);
  std::string migrated = ReadAll(dir / "app/profile_1.json");
  PlayerData record = defaultPlayerData();
  record.Crystals = 500;
  base::json::Writer w;
  EXPECT_EQ(std::string(*base::json::Encode(w, record)), migrated);
}

TEST_F(LegacyMigration, ASettingsValueOfTheWrongTypeStopsIt) {
  WriteAll(dir / "app/save.json", R"({"crystals": 500, "music_volume": 0.3})");
  LogCapture log;
  auto m = ManagerIn(dir);
  EXPECT_TRUE(log.Contains("[SAVE] migration unmarshal settings error: "));
  EXPECT_EQ(dir.Names("app"), std::vector<std::string>{"save.json"});
}

TEST_F(LegacyMigration, ATextThatIsNotJsonIsTriedAgainAtEveryStart) {
  WriteAll(dir / "app/save.json", "garbage");
  for (int start = 0; start < 2; ++start) {
    LogCapture log;
    auto m = ManagerIn(dir);
    EXPECT_EQ(log.Count("[SAVE] migration unmarshal player data error: "), 1);
  }
  EXPECT_EQ(dir.Names("app"), std::vector<std::string>{"save.json"});
}

TEST_F(LegacyMigration, OldBackupsBecomeTheProfilesBackups) {
  WriteAll(dir / "app/save.json", R"({"crystals": 1})");
  WriteAll(dir / "app/save.json.2", R"({"crystals": 2, "music_volume": 9})");
  auto m = ManagerIn(dir);
  EXPECT_EQ(ReadAll(dir / "app/profile_1.json.2"), R"({"crystals": 2, "music_volume": 9})");
  EXPECT_FALSE(Exists(dir / "app/profile_1.json.1"));
  EXPECT_FALSE(Exists(dir / "app/profile_1.json.3"));
}

TEST_F(LegacyMigration, AnExistingFirstProfileMeansItAlreadyHappened) {
  WriteAll(dir / "app/save.json", R"({"crystals": 500})");
  WriteAll(dir / "app/profile_1.json", R"({"crystals": 7})");
  auto m = ManagerIn(dir);
  EXPECT_EQ(dir.Names("app"), (std::vector<std::string>{"profile_1.json", "save.json"}));
  EXPECT_EQ(ReadAll(dir / "app/profile_1.json"), R"({"crystals": 7})");
}

TEST_F(LegacyMigration, ASaveInTheOldHomeFolderIsMovedInAndSplit) {
  std::filesystem::create_directories(dir / "home/.glyph_bulwark");
  WriteAll(dir / "home/.glyph_bulwark/save.json", R"({"crystals": 64})");
  auto m = ManagerIn(dir);
  EXPECT_FALSE(Exists(dir / "home/.glyph_bulwark")) << "the emptied old folder goes";
  EXPECT_EQ(CrystalsIn(dir / "app/profile_1.json"), 64);
}

TEST_F(LegacyMigration, AnOldHomeFolderWithOtherFilesStays) {
  std::filesystem::create_directories(dir / "home/.glyph_bulwark");
  WriteAll(dir / "home/.glyph_bulwark/save.json", R"({"crystals": 64})");
  WriteAll(dir / "home/.glyph_bulwark/notes.txt", "keep");
  auto m = ManagerIn(dir);
  EXPECT_EQ(dir.Names("home/.glyph_bulwark"), std::vector<std::string>{"notes.txt"});
  EXPECT_EQ(CrystalsIn(dir / "app/profile_1.json"), 64);
}

TEST_F(LegacyMigration, TheOldHomeFolderIsLeftAloneWhenTheApplicationFolderHasASave) {
  std::filesystem::create_directories(dir / "home/.glyph_bulwark");
  WriteAll(dir / "home/.glyph_bulwark/save.json", R"({"crystals": 64})");
  WriteAll(dir / "home/.glyph_bulwark/notes.txt", "keep");
  WriteAll(dir / "app/save.json", R"({"crystals": 8})");
  auto m = ManagerIn(dir);
  EXPECT_EQ(ReadAll(dir / "home/.glyph_bulwark/save.json"), R"({"crystals": 64})");
  EXPECT_EQ(CrystalsIn(dir / "app/profile_1.json"), 8);
}

}  // namespace
}  // namespace lq::save
