#include "internal/save/inline_key.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/testing/alloc_counter.h"
#include "internal/data/init.h"
#include "internal/save/manager.h"
#include "internal/save/manager_test_util.h"
#include "internal/save/test_profiles.h"

namespace lq::save {
namespace {

using namespace testing;

// 47 bytes: the longest generated boss, two 64-bit numbers after "rogue_".
const std::string kLongestBoss = "rogue_-9223372036854775808_-9223372036854775808";

TEST(InlineKey, KeepsItsTextThroughCopiesMovesAndAssignments) {
  const std::string longer(kLongestBoss + "x");
  ASSERT_EQ(kLongestBoss.size(), InlineKey::kInline);
  for (const std::string& text : {std::string(), std::string("pulse"), kLongestBoss, longer}) {
    SCOPED_TRACE(text.size());
    InlineKey key(text);
    EXPECT_EQ(key.view(), text);
    InlineKey copy = key;
    EXPECT_EQ(copy, key);
    InlineKey moved = std::move(copy);
    EXPECT_EQ(moved.view(), text);
    InlineKey assigned("boss_gridshatter");
    assigned = moved;
    EXPECT_EQ(assigned.view(), text);
    assigned = assigned;
    EXPECT_EQ(assigned.view(), text);
    InlineKey target(longer);
    target = std::move(moved);
    EXPECT_EQ(target.view(), text);
    EXPECT_EQ(fmt::format("{}", target), text);
  }
  base::testing::AllocationProbe probe;
  InlineKey inlineOnly(kLongestBoss);
  InlineKey again = inlineOnly;
  EXPECT_EQ(probe.Count(), 0u);
}

// A prepared profile takes the encounter's new marks without allocating,
// however long the identifier, up to the longest generated boss.
TEST(InlineKey, MarksDuringPlayAllocateNothingOnceThereIsRoom) {
  data::Init();
  TempFolder dir;
  auto m = ManagerIn(dir);
  ASSERT_TRUE(m->LoadProfile(0));
  m->PrepareProgressCapacity(8, 62);
  base::testing::AllocationProbe probe;
  m->MarkEnemySeen("boss_gridshatter");
  m->MarkEnemySeen(kLongestBoss);
  m->MarkEnemyIntroShown(kLongestBoss);
  m->MarkSynergySeen("harmonic_precision");
  m->MarkTransmissionSeen("act3_gridshatter_defeated");
  m->AddSynergyXP("fire_control_network", 30);
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_TRUE(m->IsEnemySeen(kLongestBoss));
  EXPECT_EQ(m->GetSynergyXP("fire_control_network"), 30);
  m->Close();
}

// A key longer than the inline room, which only a file can bring, is read
// and written back unchanged.
TEST(InlineKey, ALongerKeyFromAFileIsKeptUnchanged) {
  const std::string key(200, 'k');
  PlayerData d;
  ASSERT_TRUE(FromJSON(R"({"seen_enemies": {")" + key + R"(": true, "basic": true}})", d));
  ASSERT_TRUE(d.SeenEnemies);
  EXPECT_TRUE(d.SeenEnemies->at(key));
  EXPECT_NE(ToJSON(d).find('"' + key + "\": true"), std::string::npos);
}

}  // namespace
}  // namespace lq::save
