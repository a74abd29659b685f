#include "internal/save/atomic_replace.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/save/test_folder.h"

namespace lq::save {
namespace {

using testing::ReadAll;
using testing::RecordingFileOps;
using testing::TempFolder;
using testing::WriteAll;

TEST(ReplaceFileAtomically, WritesThroughATemporaryFile) {
  TempFolder dir;
  std::string path = dir / "settings.json";
  WriteAll(path, "old");
  ASSERT_TRUE(replaceFileAtomically(DefaultFileOps(), path, "new", 0600));
  EXPECT_EQ(ReadAll(path), "new");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"settings.json"});
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(ReplaceFileAtomically, RunsTheHookBetweenTheFlushedWriteAndTheRename) {
  TempFolder dir;
  const ReplaceTarget target(dir / "profile_1.json");
  std::vector<std::string> steps;
  FileOps ops = RecordingFileOps(steps);
  ASSERT_TRUE(replaceFileAtomically(ops, target, "new", 0644, [&] { steps.push_back("hook"); }));
  std::vector<std::string> want = {
      "flushed write " + target.tmp,
      "hook",
      "rename " + target.tmp + " " + target.path,
      "sync folder " + dir.path(),
  };
  EXPECT_EQ(steps, want);
}

// Each step made to fail: the step is named, the cause kept, and the old
// file stays unless the failure came after the rename.
TEST(ReplaceFileAtomically, NamesTheFailedStepAndLeavesNoTemporaryFile) {
  struct Case {
    ReplaceStep fail;
    const char* fileAfter;
  };
  for (const Case& c : {Case{ReplaceStep::kWriteTemp, "old"}, Case{ReplaceStep::kRename, "old"},
                        Case{ReplaceStep::kSyncFolder, "new"}}) {
    TempFolder dir;
    const ReplaceTarget target(dir / "settings.json");
    WriteAll(target.path, "old");
    FileOps ops = DefaultFileOps();
    auto realWrite = ops.writeAndSync;
    ops.writeAndSync = [&](const std::string& p, std::string_view data, mode_t perm) -> base::Status {
      if (c.fail != ReplaceStep::kWriteTemp) return realWrite(p, data, perm);
      (void)realWrite(p, "partial", perm);
      return base::Fail("no space");
    };
    if (c.fail == ReplaceStep::kRename) {
      ops.renameFile = [](const std::string&, const std::string&) -> base::Status { return base::Fail("busy"); };
    }
    if (c.fail == ReplaceStep::kSyncFolder) {
      ops.syncFolder = [](const std::string&) -> base::Status { return base::Fail("io error"); };
    }
    bool hookRan = false;
    std::expected<void, ReplaceFailure> got =
        replaceFileAtomically(ops, target, "new", 0644, [&] { hookRan = true; });
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().step, c.fail);
    EXPECT_FALSE(got.error().error.Text().empty());
    EXPECT_EQ(hookRan, c.fail != ReplaceStep::kWriteTemp) << "the hook runs only after a flushed write";
    EXPECT_EQ(ReadAll(target.path), c.fileAfter);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"settings.json"});
  }
}

TEST(ReplaceTarget, KeepsTheTemporaryFileBesideTheFile) {
  const ReplaceTarget nested("/home/p/app/settings.json");
  EXPECT_EQ(nested.tmp, "/home/p/app/settings.json.tmp");
  EXPECT_EQ(nested.folder, "/home/p/app");
  const ReplaceTarget bare("settings.json");
  EXPECT_EQ(bare.folder, ".");
}

}  // namespace
}  // namespace lq::save
