// Numbers whose exact value a profile file must keep.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "internal/save/profile.h"
#include "internal/save/test_profiles.h"

namespace lq::save {
namespace {

using testing::FromJSON;
using testing::ToJSON;

TEST(ProfileFile, NegativeZeroKeepsItsSignThroughAFile) {
  PlayerData d;
  d.ActiveEndlessRun.emplace().Towers.emplace().push_back({.TowerID = "pulse", .X = -0.0});
  std::string first = ToJSON(d);
  ASSERT_NE(first.find("\"x\": -0,"), std::string::npos);
  PlayerData read;
  ASSERT_TRUE(FromJSON(first, read));
  EXPECT_TRUE(std::signbit(read.ActiveEndlessRun->Towers->at(0).X));
  EXPECT_EQ(ToJSON(read), first);
}

}  // namespace
}  // namespace lq::save
