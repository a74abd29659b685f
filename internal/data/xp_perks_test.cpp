#include "internal/data/xp_perks.h"

#include <gtest/gtest.h>

namespace lq::data {
namespace {

TEST(XPPerksTest, Lookups) {
  for (std::string_view id : {"drone", "hero_overture", "no_tower", ""}) {
    EXPECT_FALSE(GetXPPerk(id)) << id;
    EXPECT_FALSE(GetXPLevel4Perk(id)) << id;
  }
  std::optional<XPPerk> tesla = GetXPLevel4Perk("tesla");
  ASSERT_TRUE(tesla);
  EXPECT_EQ(tesla->Name, "Cascade Overload");
  EXPECT_EQ(tesla->TowerID, "tesla");
  EXPECT_EQ(GetXPPerk("pulse")->Name, "Overclock");
  tesla->Name = "changed";
  EXPECT_EQ(GetXPLevel4Perk("tesla")->Name, "Cascade Overload");
  EXPECT_EQ(XPPerks().size(), 15u);
  EXPECT_EQ(XPLevel4Perks().size(), 15u);
}

}  // namespace
}  // namespace lq::data
