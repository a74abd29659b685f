#include "internal/scenes/gameplay/ui_preparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "internal/data/bosses.h"
#include "internal/data/init.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

using Kind = uiPrewarmStep::Kind;

class UIPrewarmPlanTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  bool has(Kind kind, std::string_view text, double size) const {
    return std::any_of(plan.begin(), plan.end(),
                       [&](const uiPrewarmStep& s) { return s.kind == kind && s.text == text && s.size == size; });
  }
  bool anyAt(double size) const {
    return std::any_of(plan.begin(), plan.end(), [&](const uiPrewarmStep& s) { return s.size == size; });
  }
  std::vector<uiPrewarmStep> plan;
};

TEST_F(UIPrewarmPlanTest, StatusWordsAndEveryBossBanner) {
  auto s = std::make_unique<Scene>();
  s->encounterUIPrewarmPlan(plan);
  for (const char* word : {"STUNNED", "ROOTED", "FROZEN", "VULNERABLE", "DISRUPTED", "SLOWED", "POISONED", "BURNING",
                           "DESTABILIZED", "MARKED", "SHIELD", "SHATTER"}) {
    EXPECT_TRUE(has(Kind::DisplayText, word, 11)) << word;
  }
  std::size_t bosses = 0;
  for (const auto* table : {&data::CampaignBosses(), &data::MazeBosses()}) {
    for (const auto& [id, def] : *table) {
      EXPECT_TRUE(has(Kind::UIText, def->BossName, 18)) << id;
      EXPECT_TRUE(has(Kind::DisplayText, def->BossName + " HAS ENTERED THE FIELD", 32)) << id;
      ++bosses;
    }
  }
  EXPECT_EQ(bosses, 9u);
  for (double size : {9, 10, 11, 12, 14, 15, 16, 18, 20}) EXPECT_TRUE(has(Kind::Numeric, "", size)) << size;
  EXPECT_TRUE(has(Kind::DisplayText, "TAP COMMS TO DISMISS", 10));
  EXPECT_TRUE(has(Kind::DisplayText, "CLICK COMMS OR PRESS ENTER TO DISMISS", 10));
}

TEST_F(UIPrewarmPlanTest, ReplaySizesOnlyDuringAReplay) {
  auto s = std::make_unique<Scene>();
  s->encounterUIPrewarmPlan(plan);
  for (double size : {0.8, 1.0, 1.2, 2.0}) EXPECT_FALSE(anyAt(size)) << size;
  s->replayMode = true;
  s->encounterUIPrewarmPlan(plan);
  for (double size : {0.8, 1.0, 1.2, 2.0}) EXPECT_TRUE(has(Kind::Numeric, "", size)) << size;
}

}  // namespace
}  // namespace lq::gameplay
