#include "internal/data/skill_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class SkillRulesTest : public InitializedCatalogueTest {};

const SkillDef& Node(std::string_view id) {
  const SkillDef* node = GetSkillDef(id);
  if (node == nullptr) ADD_FAILURE() << "no node " << id;
  static const SkillDef kNone;
  return node ? *node : kNone;
}

struct PurchaseCase {
  const char* node;
  std::vector<SkillID> owned;
  std::int64_t crystals;
  SkillPurchase want;
};

TEST_F(SkillRulesTest, PurchasesFollowPathTierAndPrice) {
  const std::vector<SkillID> utilityPath = {"pulse_util_1", "pulse_util_2", "pulse_util_3",
                                            "pulse_util_4"};
  const PurchaseCase cases[] = {
      {"pulse_dmg_1", {}, 50, SkillPurchase::Allowed},
      {"pulse_dmg_1", {}, 49, SkillPurchase::NotEnoughCrystals},
      {"pulse_dmg_1", {"pulse_dmg_1"}, 1000, SkillPurchase::AlreadyOwned},
      {"pulse_dmg_2", {}, 100000, SkillPurchase::PrerequisiteMissing},
      {"pulse_dmg_2", {"pulse_util_1"}, 100000, SkillPurchase::PrerequisiteMissing},
      {"pulse_dmg_2", {"pulse_dmg_1"}, 100, SkillPurchase::Allowed},
      {"pulse_dmg_3", {"pulse_dmg_1"}, 100000, SkillPurchase::PrerequisiteMissing},
      {"pulse_dmg_3", {"pulse_dmg_1", "pulse_dmg_2"}, 200, SkillPurchase::Allowed},
      {"pulse_dmg_3", {"pulse_dmg_1", "pulse_dmg_2"}, 199, SkillPurchase::NotEnoughCrystals},
      {"pulse_ult", utilityPath, 1000, SkillPurchase::Allowed},
      {"pulse_ult", utilityPath, 999, SkillPurchase::NotEnoughCrystals},
      {"pulse_ult",
       {"pulse_dmg_1", "pulse_dmg_2", "pulse_dmg_3"},
       100000,
       SkillPurchase::PrerequisiteMissing},
      {"beam_dmg_2", {"pulse_dmg_1"}, 100000, SkillPurchase::PrerequisiteMissing},
      {"sniper_ult",
       {"sniper_spd_1", "sniper_spd_2", "sniper_spd_3", "sniper_spd_4"},
       1500,
       SkillPurchase::Allowed},
  };
  for (const PurchaseCase& c : cases) {
    const SkillDef& node = Node(c.node);
    SCOPED_TRACE(testing::Message() << c.node << " with " << c.owned.size() << " owned, "
                                    << c.crystals << " crystals");
    EXPECT_EQ(CheckSkillPurchase(GetTowerSkills(node.TowerID), node, c.owned, c.crystals), c.want);
  }
}

TEST_F(SkillRulesTest, NodeWhosePreviousTierIsMissingCanNeverBeObtained) {
  SkillTree pulse = GetTowerSkills("pulse");
  // Only the tier-1 and tier-3 nodes of the damage path.
  std::vector<const SkillDef*> gappy = {pulse[0], pulse[2]};
  EXPECT_FALSE(SkillPrerequisitesMet(gappy, *pulse[2], std::vector<SkillID>{"pulse_dmg_1"}));
  EXPECT_TRUE(SkillPrerequisitesMet(gappy, *pulse[0], {}));
}

struct RefundCase {
  const char* node;
  std::vector<SkillID> owned;
  const char* chosenMode;
  std::vector<SkillID> refunded;
  std::int64_t crystals;
  bool clearsMode;
};

TEST_F(SkillRulesTest, RefundsReturnHigherTiersThenTheNodeThenAnOrphanedUltimate) {
  const std::vector<SkillID> damagePath = {"pulse_dmg_1", "pulse_dmg_2", "pulse_dmg_3",
                                           "pulse_dmg_4"};
  auto with = [](std::vector<SkillID> a, std::initializer_list<const char*> more) {
    a.insert(a.end(), more.begin(), more.end());
    return a;
  };
  const RefundCase cases[] = {
      {"pulse_dmg_2",
       with(damagePath, {"pulse_ult"}),
       "",
       {"pulse_dmg_4", "pulse_dmg_3", "pulse_dmg_2", "pulse_ult"},
       400 + 200 + 100 + 1000,
       false},
      {"pulse_dmg_1",
       with(damagePath,
            {"pulse_util_1", "pulse_util_2", "pulse_util_3", "pulse_util_4", "pulse_ult"}),
       "sniper",
       {"pulse_dmg_4", "pulse_dmg_3", "pulse_dmg_2", "pulse_dmg_1"},
       750,
       false},
      {"pulse_util_4",
       {"pulse_util_1", "pulse_util_2", "pulse_util_3", "pulse_util_4", "pulse_ult"},
       "sniper",
       {"pulse_util_4", "pulse_ult"},
       1400,
       true},
      {"pulse_spd_3",
       {"pulse_spd_1", "pulse_spd_2", "pulse_spd_3", "pulse_spd_4"},
       "sniper",
       {"pulse_spd_4", "pulse_spd_3"},
       600,
       false},
      {"pulse_ult", with(damagePath, {"pulse_ult"}), "", {"pulse_ult"}, 1000, false},
      {"pulse_dmg_3", {"pulse_dmg_1"}, "", {}, 0, false},
      {"drone_spd_4",
       {"drone_spd_1", "drone_spd_2", "drone_spd_3", "drone_spd_4"},
       "overclock",
       {"drone_spd_4"},
       480,
       true},
  };
  for (const RefundCase& c : cases) {
    SCOPED_TRACE(c.node);
    const SkillDef& node = Node(c.node);
    SkillRefund refund = PlanSkillRefund(GetTowerSkills(node.TowerID), node, c.owned, c.chosenMode);
    std::vector<SkillID> ids;
    for (const SkillDef* n : refund.Nodes) ids.push_back(n->ID);
    EXPECT_EQ(ids, c.refunded);
    EXPECT_EQ(refund.Crystals, c.crystals);
    EXPECT_EQ(refund.ClearsChosenMode, c.clearsMode);
  }
}

}  // namespace
}  // namespace lq::data
