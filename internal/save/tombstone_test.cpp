#include "internal/save/tombstone.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "internal/save/test_folder.h"

namespace lq::save {
namespace {

using namespace std::chrono;

TEST(MarkCloudDeletePending, WritesTheTimeAndALineFeedPrivately) {
  testing::TempFolder dir;
  std::string profile = dir / "profile_2.json";
  sys_seconds when = sys_days{2025y / 3 / 7} + 13h + 5min + 9s;
  ASSERT_TRUE(markCloudDeletePending(DefaultFileOps(), profile, when));
  EXPECT_EQ(testing::ReadAll(profile + ".cloud-delete"), "2025-03-07T13:05:09Z\n");
  struct stat st {};
  ASSERT_EQ(::stat((profile + ".cloud-delete").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"profile_2.json.cloud-delete"});
}

TEST(MarkCloudDeletePending, NamesTheFailedStep) {
  testing::TempFolder dir;
  std::string profile = dir / "profile_2.json";
  FileOps ops = DefaultFileOps();
  ops.renameFile = [](const std::string&, const std::string&) -> base::Status { return base::Fail("busy"); };
  base::Status got = markCloudDeletePending(ops, profile, system_clock::now());
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Text(), "commit cloud-delete tombstone: busy");
  EXPECT_TRUE(dir.Names().empty());

  ops = DefaultFileOps();
  ops.writeAndSync = [](const std::string&, std::string_view, mode_t) -> base::Status {
    return base::Fail("no space");
  };
  got = markCloudDeletePending(ops, profile, system_clock::now());
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Text(), "persist cloud-delete tombstone: no space");
}

}  // namespace
}  // namespace lq::save
