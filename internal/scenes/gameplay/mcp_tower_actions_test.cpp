// The automation's tower actions on campaign level 2, through the player's
// own placement rule, prices, sale and undo.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay {
namespace {

class AutomationTowers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void SetUp() override {
    scene = std::make_unique<Scene>();
    scene->SetLevel(2);
    scene->SetDifficulty(1);
    scene->mcpForcedSeed = 3;
    scene->OnEnter();
    scene->MCPSetFrozen(true);
  }
  void TearDown() override { scene->OnExit(); }

  // The first lattice spot the placement rule accepts for a pulse.
  Tower* placePulse() {
    for (double y = 90; y <= 1040; y += 40) {
      for (double x = 320; x <= 1880; x += 40) {
        if (scene->MCPPlaceTower("pulse", x, y)) return scene->combat.towers.back();
      }
    }
    ADD_FAILURE() << "no free spot";
    return nullptr;
  }
  std::unique_ptr<Scene> scene;
};

TEST_F(AutomationTowers, PlacementChecksIdRosterPointAndCreditsInThatOrder) {
  EXPECT_EQ(scene->MCPPlaceTower("Pulse", 600, 600).error().Text(),
            "unknown tower id \"Pulse\" — valid ids: beam, disruptor, drone, gravity, hero_adagio, hero_cacophony, "
            "hero_crescendo, hero_overture, hero_staccato, missile, nexus, poison, prism, pulse, rapid, sentinel, "
            "slowing, sniper, splash, tempo, tesla");
  // Without a save manager the roster's sources are pulse and missile, and
  // the missile waits for the first flyer.
  EXPECT_EQ(scene->MCPPlaceTower("missile", 600, 600).error().Text(),
            "missile is not in this run's tower roster (locked, mode-restricted, or hero not selected) — available: "
            "pulse");
  EXPECT_EQ(scene->MCPPlaceTower("pulse", 1.5, 0.5).error().Text(),
            "cannot place at world (1.5, 0.5): blocked by a path corridor, tower overlap, or the build-area bounds "
            "(X 300-1900, Y 70-1060) — get_placement_map shows valid cells; 0-1 inputs are auto-converted from screen "
            "fractions");
  scene->currency = 49;
  Tower* none = nullptr;
  for (double x = 320; x <= 1880 && none == nullptr; x += 40) {
    auto r = scene->MCPPlaceTower("pulse", x, 1000);
    if (!r && r.error().Text().starts_with("insufficient credits")) {
      EXPECT_EQ(r.error().Text(), "insufficient credits: pulse costs 50, have 49");
      break;
    }
  }
  EXPECT_TRUE(scene->combat.towers.empty());
}

TEST_F(AutomationTowers, PlaceUpgradeAndSellGoThroughThePlayersRules) {
  const std::int64_t start = scene->currency;
  Tower* t = placePulse();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->ID, 1u);
  EXPECT_EQ(scene->currency, start - 50);
  auto report = nlohmann::json::parse(scene->MCPStateJSON(false, 50));
  EXPECT_EQ(report["towers"][0]["upgrade_cost"], 30);

  EXPECT_EQ(*scene->MCPUpgradeTower(1),
            fmt::format("upgraded pulse (id 1) to level 1 for 30 credits — {} credits remain", start - 80));
  EXPECT_EQ(scene->MCPUpgradeTower(7).error().Text(), "no tower with id 7 (see get_state for placed towers)");
  scene->currency = 10;
  EXPECT_EQ(scene->MCPUpgradeTower(1).error().Text(), "insufficient credits: upgrade costs 50, have 10");
  scene->currency = 1000;
  ASSERT_TRUE(scene->MCPUpgradeTower(1).has_value());
  ASSERT_TRUE(scene->MCPUpgradeTower(1).has_value());
  EXPECT_EQ(scene->MCPUpgradeTower(1).error().Text(),
            "pulse (id 1) cannot be upgraded (already max level, or upgrades are blocked right now)");
  EXPECT_FALSE(nlohmann::json::parse(scene->MCPStateJSON(false, 50))["towers"][0].contains("upgrade_cost"));

  const std::int64_t refund = scene->towerSellValue(t);
  EXPECT_EQ(*scene->MCPSellTower(1), fmt::format("sold pulse (id 1) for {} credits — {} credits total", refund,
                                                 1000 - 50 - 80 + refund));
  EXPECT_TRUE(scene->combat.towers.empty());
  std::int64_t sells = 0;
  for (std::size_t i = 0; i < scene->mcpEvents.size(); ++i) sells += scene->mcpEvents[i].Kind == "tower_sell";
  EXPECT_EQ(sells, 1);
}

TEST_F(AutomationTowers, UndoHonoursTheThreeSecondWindow) {
  EXPECT_EQ(scene->MCPUndoTower().error().Text(), "nothing to undo — no recent tower placement");
  const std::int64_t start = scene->currency;
  ASSERT_NE(placePulse(), nullptr);
  ASSERT_TRUE(scene->MCPStep(174).has_value());  // 2.9 s of game time
  EXPECT_EQ(*scene->MCPUndoTower(), "undid placement of pulse (id 1) — full refund");
  EXPECT_EQ(scene->currency, start);
  EXPECT_TRUE(scene->combat.towers.empty());

  ASSERT_NE(placePulse(), nullptr);
  // Sixty-ths of a second add up to a hair under 3 s after 180 ticks.
  ASSERT_TRUE(scene->MCPStep(181).has_value());
  EXPECT_EQ(scene->MCPUndoTower().error().Text(), "undo window expired (3s after placement)");
}

TEST_F(AutomationTowers, ModeTargetingAndUltimateSayWhyTheyCannot) {
  Tower* t = placePulse();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(scene->MCPCycleTowerMode(1).error().Text(), "pulse (id 1) has no alternate modes unlocked");
  EXPECT_EQ(scene->MCPCycleTowerMode(5).error().Text(), "no tower with id 5");
  EXPECT_EQ(scene->MCPSetTargeting(1, "nearest", 0).error().Text(),
            "unknown targeting mode \"nearest\" (default, first, last, strongest, closest, weakest, fastest, "
            "farthest, armored, shielded)");
  EXPECT_EQ(scene->MCPSetTargeting(1, "Closest", 4).error().Text(),
            "filter must be 0 (any), 1 (ground first), 2 (air first), or 3 (air only, rogue)");
  EXPECT_EQ(scene->MCPSetTargeting(9, "Closest", 0).error().Text(), "no tower with id 9");
  EXPECT_EQ(scene->MCPSetTargeting(1, "Closest", 0).error().Text(), "pulse (id 1) has not unlocked manual targeting");
  t->ManualTargetUnlock = true;
  EXPECT_EQ(*scene->MCPSetTargeting(1, "Closest", 2), "pulse (id 1) targeting set to Closest, filter 2");
  EXPECT_EQ(t->TargetingOverride, data::TargetMode::Nearest);
  EXPECT_EQ(t->TargetFilter, 2);
  EXPECT_EQ(scene->MCPActivateUltimate(1).error().Text(),
            "tower 1 has no ultimate unlocked (tier-5 skill required — see get_skills)");
  t->UltUnlocked = true;
  EXPECT_EQ(scene->MCPActivateUltimate(1).error().Text(), "tower 1's ultimate is not charged yet");
}

TEST_F(AutomationTowers, TransmissionsAreStagedFullyRevealedForACapture) {
  EXPECT_EQ(scene->MCPShowTransmission("  nope ", "").error().Text(), "unknown ZAVO/Reprise transmission \"nope\"");
  EXPECT_EQ(scene->MCPShowTransmission(" reprise_brace ", "").value(),
            "transmission \"reprise_brace\" staged and fully revealed (8 words)");
  EXPECT_TRUE(scene->comms.active);
  EXPECT_TRUE(scene->comms.captureOnly);
  EXPECT_EQ(scene->overlayVisibleText(), data::GetRepriseTransmission("reprise_brace")->Text);
  EXPECT_EQ(scene->MCPShowTransmission("reprise_brace", "  Two words ").value(),
            "transmission \"reprise_brace\" staged and fully revealed (2 words)");
  EXPECT_EQ(scene->overlayVisibleText(), "Two words");
}

}  // namespace
}  // namespace lq::gameplay
