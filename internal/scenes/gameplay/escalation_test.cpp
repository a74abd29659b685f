#include "internal/scenes/gameplay/escalation.h"

#include "internal/scenes/gameplay/build_actions_test_util.h"

namespace lq::gameplay::testing {
namespace {

class Escalation : public BuildTest {
 protected:
  void SetUp() override {
    BuildTest::SetUp();
    scene->gameMode = GameMode::Escalation;
    scene->simRNG.Seed(42);
    scene->escalationMeasures = {
        .name = [](std::string_view t) { return 10.0 * static_cast<double>(t.size()); },
        .description = [](std::string_view t) { return 6.0 * static_cast<double>(t.size()); },
    };
  }
  // Everything but the named cards is already active.
  void LeaveOnly(std::initializer_list<std::string_view> ids) {
    for (const data::EscalationModifier& m : data::EscalationPool()) {
      if (std::find(ids.begin(), ids.end(), m.ID) == ids.end()) scene->escalation.active.push_back(&m);
    }
  }
};

TEST_F(Escalation, TheSameSeedGivesTheSameOffers) {
  ASSERT_TRUE(scene->generateEscalationChoices());
  const auto first = scene->escalation.choices;
  scene->simRNG.Seed(42);
  ASSERT_TRUE(scene->generateEscalationChoices());
  EXPECT_EQ(scene->escalation.choices, first);
  for (const auto* c : first) EXPECT_NE(c, nullptr);
}

TEST_F(Escalation, TwoCardsLeftFillTwoSlotsAndTheThirdKeyDoesNothing) {
  const auto& pool = data::EscalationPool();
  LeaveOnly({pool[3].ID, pool[7].ID});
  ASSERT_TRUE(scene->generateEscalationChoices());
  EXPECT_NE(scene->escalation.choices[0], nullptr);
  EXPECT_NE(scene->escalation.choices[1], nullptr);
  EXPECT_EQ(scene->escalation.choices[2], nullptr);
  scene->escalation.picking = true;
  BuildInputFrame third;
  third.hotkeys.digits[2] = true;
  scene->updateEscalationPicker(third);
  EXPECT_TRUE(scene->escalation.picking);
  third.hotkeys.digits[1] = true;  // 2 and 3 together: slot 1 is taken
  const auto* second = scene->escalation.choices[1];
  scene->updateEscalationPicker(third);
  EXPECT_FALSE(scene->escalation.picking);
  EXPECT_EQ(scene->escalation.active.back(), second);
}

TEST_F(Escalation, NothingLeftOffersNothing) {
  LeaveOnly({});
  EXPECT_FALSE(scene->generateEscalationChoices());
  for (const auto* c : scene->escalation.choices) EXPECT_EQ(c, nullptr);
}

TEST_F(Escalation, PicksFoldIntoTheModifiersAndWeightsSum) {
  data::EscalationModifier farther{.ID = "esc_a", .Weight = -1, .TowerRangeMult = 0.8};
  data::EscalationModifier nearer{.ID = "esc_b", .Weight = -2, .TowerRangeMult = 1.25};
  data::EscalationModifier lives{.ID = "esc_c", .Weight = 0, .BonusLives = 3};
  scene->lives = 10;
  for (const auto* m : {&farther, &nearer, &lives}) {
    scene->escalation.choices = {m, nullptr, nullptr};
    scene->applyEscalationModifier(0);
  }
  EXPECT_DOUBLE_EQ(scene->dailyMods.TowerRangeMult, 1.0);
  EXPECT_EQ(scene->escalation.multiplier, -3);
  EXPECT_EQ(scene->lives, 13);
  scene->purgeEscalationModifier(2);
  EXPECT_EQ(scene->lives, 13) << "lives are never taken back";
  EXPECT_EQ(scene->escalation.active.size(), 2u);
}

TEST_F(Escalation, AClickOnACardIsThePickersAlone) {
  ASSERT_TRUE(scene->generateEscalationChoices());
  scene->escalation.picking = true;
  const escalationCards cards = scene->escalationCardLayout();
  BuildInputFrame miss;
  miss.leftPressed = true;
  miss.cursor = {cards.cardX(0) - 1, cards.startY};
  EXPECT_FALSE(scene->updateEscalationPicker(miss));
  BuildInputFrame edge = miss;
  edge.cursor = {cards.cardX(1), cards.startY + cards.H};  // the corner counts as inside
  const auto* second = scene->escalation.choices[1];
  EXPECT_TRUE(scene->updateEscalationPicker(edge));
  EXPECT_EQ(scene->escalation.active.back(), second);
}

TEST(EscalationCards, WidthFollowsTheLongestTextWithinLimits) {
  data::EscalationModifier a{.Name = "A", .Description = "short"};
  data::EscalationModifier b{.Name = "B", .Description = "a very long description indeed"};
  escalationState s;
  s.choices = {&a, nullptr, nullptr};
  const escalationTextWidths widths{
      .name = [](std::string_view t) { return 10.0 * static_cast<double>(t.size()); },
      .description = [](std::string_view t) { return 10.0 * static_cast<double>(t.size()); },
  };
  EXPECT_EQ(escalationCardLayoutFor(s, widths, 1920, 70).W, 220);
  s.choices = {&a, &b, nullptr};
  const escalationCards three = escalationCardLayoutFor(s, widths, 1920, 70);
  EXPECT_EQ(three.W, 320) << "capped";
  EXPECT_DOUBLE_EQ(three.startX, (1920 - (3 * 320 + 2 * 15)) * 0.5);
  EXPECT_DOUBLE_EQ(three.startY, 130);
  s.showPurge = true;
  s.active = {&a};
  const escalationCards four = escalationCardLayoutFor(s, widths, 1920, 70);
  EXPECT_EQ(four.count, 4);
  EXPECT_DOUBLE_EQ(four.startX, (1920 - (4 * 320 + 3 * 15)) * 0.5);
  EXPECT_TRUE(four.contains(3, four.cardX(3) + four.W, four.startY + four.H)) << "edges count";
}

}  // namespace
}  // namespace lq::gameplay::testing
