// The PROGRESS tab's cards: which the run shows, their heights, and how they
// fill one column or, on wide panes, two columns card by card.
#include "internal/scenes/gameplay/endscreen_progress.h"

#include <gtest/gtest.h>

namespace lq::gameplay {
namespace {

using C = endScreenProgressCard;

TEST(EndScreenProgressLayout, ANarrowPaneStacksTheShownCardsTwelveApart) {
  const endScreenRect pane{100, 200, 700, 500};
  const endScreenProgressPlan p =
      computeEndScreenProgressLayout(pane, 0, {.mastery = true, .bonuses = 2, .synergies = 3, .hero = true});
  EXPECT_FALSE(p.wide);
  EXPECT_EQ(p.card(C::Reward), (endScreenRect{}));
  EXPECT_EQ(p.card(C::Mastery), (endScreenRect{100, 212, 700, 78}));
  EXPECT_EQ(p.card(C::Bonus), (endScreenRect{100, 302, 700, 52 + 2 * 42}));
  EXPECT_EQ(p.card(C::Synergy), (endScreenRect{100, 450, 700, 52 + 3 * 48}));
  EXPECT_EQ(p.card(C::Objectives), (endScreenRect{}));
  EXPECT_EQ(p.card(C::Hero), (endScreenRect{100, 658, 700, 70}));
  EXPECT_EQ(p.card(C::Notes), (endScreenRect{}));
  EXPECT_EQ(p.card(C::RunDetails), (endScreenRect{100, 740, 700, 96}));
  EXPECT_FALSE(p.noBonus);
  EXPECT_FALSE(p.noSynergy);
  EXPECT_DOUBLE_EQ(p.contentHeight, 836 - 200);
}

TEST(EndScreenProgressLayout, AWidePaneFillsTheShorterColumnLeftOnATie) {
  const endScreenRect pane{0, 0, 1014, 600};
  // Column width (1014 - 14) / 2 = 500; the right column starts at 514.
  const endScreenProgressPlan p =
      computeEndScreenProgressLayout(pane, 0, {.reward = true, .mastery = true, .synergies = 1, .objectives = 2});
  EXPECT_TRUE(p.wide);
  EXPECT_EQ(p.card(C::Reward), (endScreenRect{0, 12, 500, 80}));                // left: tie
  EXPECT_EQ(p.card(C::Mastery), (endScreenRect{514, 12, 500, 78}));             // right is higher up
  EXPECT_EQ(p.card(C::Synergy), (endScreenRect{514, 102, 500, 100}));           // right ends at 102 < 104
  EXPECT_EQ(p.card(C::Objectives), (endScreenRect{0, 104, 500, 52 + 2 * 44}));  // left ends at 104 < 214
  EXPECT_EQ(p.card(C::Notes), (endScreenRect{514, 214, 500, 80}));              // no bonuses: one line
  EXPECT_EQ(p.card(C::RunDetails), (endScreenRect{0, 256, 500, 96}));
  EXPECT_TRUE(p.noBonus);
  EXPECT_FALSE(p.noSynergy);
  EXPECT_DOUBLE_EQ(p.contentHeight, 352);
}

TEST(EndScreenProgressLayout, PhonesAndPanesUnder920KeepOneColumn) {
  struct Case {
    double width;
    bool phone, wide;
  };
  for (const Case c : {Case{919.99, false, false}, Case{920, false, true}, Case{1400, true, false}}) {
    const endScreenProgressPlan p = computeEndScreenProgressLayout({10, 20, c.width, 400}, 0, {.phone = c.phone});
    EXPECT_EQ(p.wide, c.wide) << c.width;
    const double w = c.wide ? (c.width - 14) / 2 : c.width;
    // Nothing earned: the notes card with both lines, then the run details.
    EXPECT_EQ(p.card(C::Notes), (endScreenRect{10, 32, w, 52 + 2 * 28})) << c.width;
    const endScreenRect details = c.wide ? endScreenRect{10 + w + 14, 32, w, 96} : endScreenRect{10, 152, w, 96};
    EXPECT_EQ(p.card(C::RunDetails), details) << c.width;
  }
}

TEST(EndScreenProgressLayout, ScrollingMovesTheCardsButNotTheContentHeight) {
  const endScreenRect pane{0, 100, 600, 300};
  const endScreenProgressInputs in{.bonuses = 4, .synergies = 6, .hero = true};
  const endScreenProgressPlan still = computeEndScreenProgressLayout(pane, 0, in);
  const endScreenProgressPlan moved = computeEndScreenProgressLayout(pane, 150, in);
  EXPECT_DOUBLE_EQ(moved.contentHeight, still.contentHeight);
  EXPECT_DOUBLE_EQ(still.contentHeight, 12 + (52 + 4 * 42) + 12 + (52 + 6 * 48) + 12 + 70 + 12 + 96);
  for (std::size_t i = 0; i < kEndScreenProgressCards; ++i) {
    if (still.cards[i].W == 0) continue;
    EXPECT_DOUBLE_EQ(moved.cards[i].Y, still.cards[i].Y - 150) << i;
  }
}

}  // namespace
}  // namespace lq::gameplay
