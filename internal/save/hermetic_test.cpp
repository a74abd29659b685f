#include "internal/save/hermetic.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "internal/save/manager.h"
#include "internal/save/manager_test_util.h"

namespace lq::save {
namespace {

using namespace testing;

// Everything about a folder tree that a write could change.
std::map<std::string, std::string> Snapshot(const std::string& root) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    struct stat st {};
    ::lstat(entry.path().c_str(), &st);
    std::string state = fmt::format("mode {:o} mtime {}.{}", st.st_mode, st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    if (entry.is_regular_file()) state += " content " + ReadAll(entry.path().string());
    tree[entry.path().string()] = state;
  }
  return tree;
}

TEST(Hermetic, TheSwitchIsProcessWide) {
  EXPECT_FALSE(HermeticMode());
  SetHermetic(true);
  EXPECT_TRUE(HermeticMode());
  SetHermetic(false);
  EXPECT_FALSE(HermeticMode());
}

TEST(Hermetic, ARunLeavesTheApplicationFolderExactlyAsItWas) {
  TempFolder dir;
  std::filesystem::create_directories(dir / "app");
  std::filesystem::create_directories(dir / "home/.glyph_bulwark");
  WriteAll(dir / "app/profile_1.json", "{\"crystals\": 12}");
  WriteAll(dir / "app/profile_1.json.1", "{\"crystals\": 11}");
  WriteAll(dir / "app/settings.json", "{\"music_volume\": 5}");
  WriteAll(dir / "app/save.json", "{\"crystals\": 3}");
  WriteAll(dir / "home/.glyph_bulwark/save.json", "{\"crystals\": 4}");
  std::map<std::string, std::string> before = Snapshot(dir.path());

  {
    auto m = Manager::newManagerWithDir(dir / "app", true, OptionsFor(dir, {std::chrono::milliseconds(1),
                                                                             std::chrono::milliseconds(1)}));
    EXPECT_TRUE(m->Hermetic());
    EXPECT_FALSE(m->Settings().HasSavedSettings());
    EXPECT_EQ(m->Settings().GetMusicVolume(), 80) << "the defaults, not the file";
    LogCapture log;
    ASSERT_TRUE(m->LoadProfile(0));
    SetCrystals(*m, 99);
    ASSERT_TRUE(m->LoadProfile(0));
    EXPECT_TRUE(log.Contains("[SAVE] Hermetic: created in-memory profile in slot 0"));
    EXPECT_TRUE(log.Contains("[SAVE] Hermetic: reactivated in-memory profile in slot 0"));
    EXPECT_EQ(Crystals(*m), 99) << "the in-memory slot keeps its changes";
    EXPECT_EQ(m->SaveRequested(), 0u);
    m->Settings().SetMusicVolume(20);
    m->FlushNow();
    m->CreateProfile(1);
    EXPECT_TRUE(m->PeekProfile(1).Exists);
    EXPECT_FALSE(m->PeekProfile(2).Exists);
    ASSERT_TRUE(m->DeleteProfile(0));
    EXPECT_TRUE(log.Contains("[SAVE] Hermetic: deleted in-memory profile slot 0"));
    ASSERT_TRUE(m->LoadProfile(1));
    m->PrepareProgressCapacity(5, 62);
    m->UnloadProfile();
    m->Close();
  }
  EXPECT_EQ(Snapshot(dir.path()), before);
}

TEST(Hermetic, AManagerNeverCreatesItsFolder) {
  TempFolder dir;
  auto m = Manager::NewHermeticManagerWithDir(dir / "app");
  ASSERT_TRUE(m->LoadProfile(2));
  m->Close();
  EXPECT_FALSE(Exists(dir / "app"));
}

TEST(Hermetic, NewManagerFollowsTheSwitch) {
  SetHermetic(true);
  auto m = Manager::NewManager();
  SetHermetic(false);
  EXPECT_TRUE(m->Hermetic());
  m->Close();
}

}  // namespace
}  // namespace lq::save
