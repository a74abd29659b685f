#include "internal/save/file_stamp.h"

#include <gtest/gtest.h>

#include "base/testing/scoped_time_zone.h"
#include "internal/save/test_folder.h"

namespace lq::save {
namespace {

using testing::ReadAll;
using testing::TempFolder;
using testing::WriteAll;

TEST(FileStamp, IsTheLocalDateAndTime) {
  base::testing::ScopedTimeZone utc("UTC0");
  EXPECT_EQ(FileStamp(1700000000), "20231114_221320");
  base::testing::ScopedTimeZone ahead("XST-05:30");
  EXPECT_EQ(FileStamp(1700000000), "20231115_034320");
}

TEST(MoveAside, RenamesWithTheMarkAndTheStamp) {
  TempFolder dir;
  std::string path = dir / "profile_1.json";
  WriteAll(path, "{}");
  base::Result<std::string> got = MoveAside(DefaultFileOps(), path, "deleted", "20250307_140509");
  ASSERT_TRUE(got) << got.error().Text();
  EXPECT_EQ(*got, path + ".deleted.20250307_140509");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"profile_1.json.deleted.20250307_140509"});
  EXPECT_EQ(ReadAll(*got), "{}");
}

TEST(MoveAside, AFailedRenameGivesItsOwnError) {
  FileOps ops = DefaultFileOps();
  std::string target;
  ops.renameFile = [&](const std::string&, const std::string& to) -> base::Status {
    target = to;
    return base::Fail("read-only file system");
  };
  base::Result<std::string> got = MoveAside(ops, "/x/settings.json", "corrupt", "20250307_140509");
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Text(), "read-only file system");
  EXPECT_EQ(target, "/x/settings.json.corrupt.20250307_140509");
}

}  // namespace
}  // namespace lq::save
