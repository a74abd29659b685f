// The discovery card's life: who opens it, how it slows and holds the game,
// when the player may dismiss it, and how the speed comes back.
#include <gtest/gtest.h>

#include "internal/input/actions.h"
#include "internal/scenes/gameplay/synergy_test_util.h"

namespace lq::gameplay::testing {
namespace {

class SynergyBadge : public SynergyTest {
 protected:
  void SetUp() override {
    SynergyTest::SetUp();
    scene->actions = &actionState;
    UseSaves();
  }
  void Confirm() {
    BuildInputFrame in;
    in.pressed.set(static_cast<std::size_t>(GameAction::Confirm));
    in.cursor = {-100, -100};
    scene->handleInput(in);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) scene->advanceSynergyBadge();
  }

  input::Actions actionState{nullptr};
};

TEST_F(SynergyBadge, AFirstSynergySlowsThenHoldsTheGameUntilDismissed) {
  ASSERT_TRUE(scene->setGameSpeedIndex(1));
  const double speed = scene->gameSpeed;
  Tower* missile = Place("missile", 400, 400);
  Tower* pulse = Place("pulse", 500, 400);
  const synergyBadgeState& b = scene->synergyBadge;
  ASSERT_TRUE(b.active);
  EXPECT_EQ(b.synergy->ID, "barrage_protocol");
  // The members in the synergy's slot order: the pulse, then the missile.
  ASSERT_EQ(b.towers.size(), 2u);
  EXPECT_EQ(b.towers[0], pulse);
  EXPECT_EQ(b.towers[1], missile);
  EXPECT_DOUBLE_EQ(scene->gameSpeed, std::max(speed * 0.75, 0.375));
  EXPECT_TRUE(saves.seen.contains("barrage_protocol"));

  // Thirty steps of 1/60 fall just short of half a second.
  Ticks(30);
  EXPECT_GT(scene->gameSpeed, 0);
  EXPECT_EQ(b.opacity(), 0);
  Ticks(1);
  EXPECT_EQ(scene->gameSpeed, 0);
  Confirm();  // not yet fully shown
  EXPECT_FALSE(b.dismissing);
  Ticks(17);
  EXPECT_EQ(b.timer, synergyBadgeState::kFullAt);
  EXPECT_EQ(b.opacity(), 1);
  Confirm();
  EXPECT_TRUE(b.dismissing);
  Ticks(17);
  EXPECT_TRUE(b.active);
  EXPECT_GT(b.opacity(), 0);
  Ticks(1);
  EXPECT_FALSE(b.active);
  EXPECT_EQ(scene->gameSpeed, speed);

  // Seen once, never again.
  Place("pulse", 400, 500);
  EXPECT_FALSE(b.active);
}

TEST_F(SynergyBadge, NoCardWhereNobodyCouldDismissItOrInSeatedPlay) {
  struct noCard {
    const char* why;
    void (*arrange)(Scene&);
  };
  const noCard cases[] = {
      {"no input devices", [](Scene& s) { s.actions = nullptr; }},
      {"replay", [](Scene& s) { s.replayMode = true; }},
      {"boss entrance", [](Scene& s) { s.boss.entranceActive = true; }},
      {"versus", [](Scene& s) { s.gameMode = GameMode::Versus; }},
  };
  for (const noCard& c : cases) {
    SetUp();
    c.arrange(*scene);
    Place("missile", 400, 400);
    Place("pulse", 500, 400);
    EXPECT_FALSE(scene->synergyBadge.active) << c.why;
  }
}

}  // namespace
}  // namespace lq::gameplay::testing
