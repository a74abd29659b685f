#include "internal/save/persistence.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "internal/save/test_folder.h"

namespace lq::save {
namespace {

using testing::Exists;
using testing::LogCapture;
using testing::ReadAll;
using testing::RecordingFileOps;
using testing::TempFolder;
using testing::WriteAll;

TEST(PersistProfileSnapshot, FirstSaveCreatesTheFileAndNoBackup) {
  TempFolder dir;
  std::string path = dir / "profile_1.json";
  ASSERT_TRUE(persistProfileSnapshot(DefaultFileOps(), path, "one"));
  EXPECT_EQ(ReadAll(path), "one");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"profile_1.json"});
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(PersistProfileSnapshot, FourSavesKeepTheThreePreviousAsBackups) {
  TempFolder dir;
  std::string path = dir / "profile_1.json";
  for (const char* save : {"save 1", "save 2", "save 3", "save 4"}) {
    ASSERT_TRUE(persistProfileSnapshot(DefaultFileOps(), path, save));
  }
  EXPECT_EQ(ReadAll(path), "save 4");
  EXPECT_EQ(ReadAll(path + ".1"), "save 3");
  EXPECT_EQ(ReadAll(path + ".2"), "save 2");
  EXPECT_EQ(ReadAll(path + ".3"), "save 1");
  EXPECT_FALSE(Exists(path + ".tmp"));

  ASSERT_TRUE(persistProfileSnapshot(DefaultFileOps(), path, "save 5"));
  EXPECT_EQ(ReadAll(path + ".3"), "save 2") << "the oldest backup is dropped";
}

TEST(PersistProfileSnapshot, RefusesToReplaceAnUnreadableProfile) {
  TempFolder dir;
  std::string path = dir / "profile_1.json";
  std::filesystem::create_directory(path);  // exists, but reading it fails
  WriteAll(path + ".1", "older");
  LogCapture log;

  EXPECT_FALSE(persistProfileSnapshot(DefaultFileOps(), path, "new"));
  EXPECT_TRUE(log.Contains("[SAVE] refusing to replace unreadable profile (path=" + path + "): read "));
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(ReadAll(path + ".1"), "older");
  EXPECT_FALSE(Exists(path + ".2"));
  EXPECT_FALSE(Exists(path + ".tmp"));
}

TEST(PersistProfileSnapshot, InvalidJsonIsReadableAndBecomesTheBackup) {
  TempFolder dir;
  std::string path = dir / "profile_1.json";
  WriteAll(path, "{not json");
  ASSERT_TRUE(persistProfileSnapshot(DefaultFileOps(), path, "{}"));
  EXPECT_EQ(ReadAll(path + ".1"), "{not json");
  EXPECT_EQ(ReadAll(path), "{}");
}

TEST(PersistProfileSnapshot, FailedBackupCopyDoesNotStopTheSave) {
  TempFolder dir;
  std::string path = dir / "profile_1.json";
  WriteAll(path, "old");
  FileOps ops = DefaultFileOps();
  auto real = ops.writeAndSync;
  ops.writeAndSync = [&](const std::string& p, std::string_view data, mode_t perm) -> base::Status {
    if (p == path + ".1") return base::Fail("disk full");
    return real(p, data, perm);
  };
  LogCapture log;
  EXPECT_TRUE(persistProfileSnapshot(ops, path, "new"));
  EXPECT_TRUE(log.Contains("[SAVE] backup copy to .1: disk full"));
  EXPECT_EQ(ReadAll(path), "new");
}

TEST(PersistProfileSnapshot, FailuresLeaveTheProfileAndNoTemporaryFile) {
  struct Case {
    const char* name;
    bool failTemp;
    bool failRename;
    const char* logged;
  };
  const Case cases[] = {
      {"temp write", true, false, "[SAVE] temp write error (path="},
      {"rename", false, true, "[SAVE] atomic rename error: no rename"},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    std::string path = dir / "profile_1.json";
    WriteAll(path, "old");
    FileOps ops = DefaultFileOps();
    auto realWrite = ops.writeAndSync;
    auto realRename = ops.renameFile;
    ops.writeAndSync = [&](const std::string& p, std::string_view data, mode_t perm) -> base::Status {
      if (c.failTemp && p == path + ".tmp") {
        (void)realWrite(p, "partial", perm);
        return base::Fail("no space");
      }
      return realWrite(p, data, perm);
    };
    ops.renameFile = [&](const std::string& from, const std::string& to) -> base::Status {
      if (c.failRename && from == path + ".tmp") return base::Fail("no rename");
      return realRename(from, to);
    };
    LogCapture log;
    EXPECT_FALSE(persistProfileSnapshot(ops, path, "new")) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    EXPECT_EQ(ReadAll(path), "old") << c.name;
    EXPECT_FALSE(Exists(path + ".tmp")) << c.name;
  }
}

TEST(PersistProfileSnapshot, FlushesTheTemporaryFileAndBackupThenTheFolderAfterTheRename) {
  TempFolder dir;
  std::string path = dir / "profile_1.json";
  WriteAll(path, "old");
  std::vector<std::string> steps;
  FileOps ops = RecordingFileOps(steps);
  ASSERT_TRUE(persistProfileSnapshot(ops, path, "new"));
  std::vector<std::string> want = {
      "flushed write " + path + ".tmp",
      "flushed write " + path + ".1",
      "rename " + path + ".tmp " + path,
      "sync folder " + dir.path(),
  };
  EXPECT_EQ(steps, want);
}

}  // namespace
}  // namespace lq::save
