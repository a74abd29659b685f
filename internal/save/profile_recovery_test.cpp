#include "internal/save/profile_recovery.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "internal/save/test_folder.h"

namespace lq::save {
namespace {

using testing::Exists;
using testing::ReadAll;
using testing::RenameOfFails;
using testing::StampAfter;
using testing::TempFolder;
using testing::WriteAll;

// A profile "decodes" here when it starts with '{'; the decoder keeps it.
struct Decoder {
  std::string kept;
  ProfileDecoder fn() {
    return [this](std::string_view bytes) -> base::Status {
      if (bytes.empty() || bytes.front() != '{') return base::Fail("invalid character");
      kept = bytes;
      return {};
    };
  }
};

TEST(TryRecoverProfile, RestoresTheFirstBackupThatDecodesAndMovesTheCorruptFileAside) {
  TempFolder dir;
  std::string path = dir / "profile_2.json";
  WriteAll(path, "garbage main");
  WriteAll(path + ".1", "garbage one");
  WriteAll(path + ".2", "{\"crystals\": 2}");
  WriteAll(path + ".3", "{\"crystals\": 3}");
  Decoder decoder;

  base::Result<int> got = tryRecoverProfile(DefaultFileOps(), path, true, decoder.fn());
  ASSERT_TRUE(got) << got.error().Text();
  EXPECT_EQ(*got, 2);
  EXPECT_EQ(decoder.kept, "{\"crystals\": 2}");
  EXPECT_EQ(ReadAll(path), "{\"crystals\": 2}");
  std::vector<std::string> aside = dir.NamesStartingWith("profile_2.json.corrupt.");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_FALSE(StampAfter(aside[0], "profile_2.json.corrupt.").empty()) << aside[0];
  EXPECT_EQ(ReadAll(dir / aside[0]), "garbage main");
  EXPECT_FALSE(Exists(path + ".tmp"));
}

TEST(TryRecoverProfile, AMissingProfileNeedsNothingMovedAside) {
  TempFolder dir;
  std::string path = dir / "profile_2.json";
  WriteAll(path + ".1", "{}");
  Decoder decoder;
  base::Result<int> got = tryRecoverProfile(DefaultFileOps(), path, false, decoder.fn());
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, 1);
  EXPECT_EQ(ReadAll(path), "{}");
  EXPECT_TRUE(dir.NamesStartingWith("profile_2.json.corrupt.").empty());
}

TEST(TryRecoverProfile, NothingRestoredWhenTheCorruptFileCannotBeMovedAside) {
  TempFolder dir;
  std::string path = dir / "profile_2.json";
  WriteAll(path, "garbage main");
  WriteAll(path + ".1", "{}");
  Decoder decoder;
  base::Result<int> got = tryRecoverProfile(RenameOfFails(path, "read-only file system"), path, true, decoder.fn());
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Text(), "move unreadable profile aside: read-only file system");
  EXPECT_EQ(ReadAll(path), "garbage main");
  EXPECT_EQ(ReadAll(path + ".1"), "{}");
}

TEST(TryRecoverProfile, NoDecodableBackupGivesNothing) {
  TempFolder dir;
  std::string path = dir / "profile_2.json";
  WriteAll(path, "garbage main");
  WriteAll(path + ".2", "garbage two");
  Decoder decoder;
  base::Result<int> got = tryRecoverProfile(DefaultFileOps(), path, true, decoder.fn());
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, 0);
  EXPECT_EQ(ReadAll(path), "garbage main");
  EXPECT_TRUE(dir.NamesStartingWith("profile_2.json.corrupt.").empty()) << "a file with no replacement stays where it is";
}

TEST(TryRecoverProfile, AnUnreadableBackupEndsTheSearch) {
  TempFolder dir;
  std::string path = dir / "profile_2.json";
  std::filesystem::create_directory(path + ".1");
  WriteAll(path + ".2", "{}");
  Decoder decoder;
  base::Result<int> got = tryRecoverProfile(DefaultFileOps(), path, false, decoder.fn());
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Text(), "read backup " + path + ".1: read " + path + ".1: is a directory");
  EXPECT_FALSE(Exists(path));
}

TEST(TryRecoverProfile, AFailedRestoreStillGivesTheRecord) {
  TempFolder dir;
  std::string path = dir / "profile_2.json";
  WriteAll(path + ".1", "{}");
  FileOps ops = DefaultFileOps();
  ops.writeAndSync = [](const std::string&, std::string_view, mode_t) -> base::Status {
    return base::Fail("no space");
  };
  Decoder decoder;
  base::Result<int> got = tryRecoverProfile(ops, path, false, decoder.fn());
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, 1);
  EXPECT_EQ(decoder.kept, "{}");
  EXPECT_FALSE(Exists(path));
  EXPECT_FALSE(Exists(path + ".tmp"));
}

}  // namespace
}  // namespace lq::save
