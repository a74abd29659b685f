#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "internal/data/enemies.h"
#include "internal/data/init.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/scenes/gameplay/draw_ui_parts.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

class BossBarTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void SetUp() override {
    game::CurrentScreenClass = game::ScreenClassDesktop;
    game::RefWidth = 1920;
    game::RefHeight = 1080;
    game::TopBarHeight = 60;
    s = std::make_unique<Scene>();
  }
  std::unique_ptr<Scene> s;
};

TEST_F(BossBarTest, HelixCopiesShareTheBossBar) {
  data::EnemyDef helix;
  helix.ID = "boss_helix7";
  auto make = [&](double health, bool dead) {
    auto e = std::make_unique<Enemy>();
    e->Def = &helix;
    e->Health = health;
    e->MaxHealth = 1000;
    e->Dead = dead;
    return e;
  };
  auto boss = make(300, false), copy = make(200, false), gone = make(600, true);
  s->enemies = {boss.get(), copy.get(), gone.get()};
  s->boss.active = boss.get();
  auto [health, maximum] = s->bossBarHealth();
  EXPECT_DOUBLE_EQ(health, 500);
  EXPECT_DOUBLE_EQ(maximum, 2000);
  // Exactly a quarter is orange, not red.
  EXPECT_EQ(bossHealthFillColor(health / maximum), (ui::Color{255, 150, 50, 255}));
  EXPECT_EQ(bossHealthFillColor(0.2499), (ui::Color{255, 50, 50, 255}));
  EXPECT_EQ(bossHealthFillColor(0.75), (ui::Color{0, 255, 100, 255}));
  // Another boss counts alone.
  helix.ID = "boss_overlord";
  EXPECT_DOUBLE_EQ(s->bossBarHealth().first, 300);
  // The records are the test's own: the scene must not hand them to the
  // enemy pool when it is released after they are gone.
  s->enemies.clear();
  s->boss.active = nullptr;
}

TEST_F(BossBarTest, HeatReadsOnlyInARoguelikeRunClampedAndTinted) {
  Init();
  s->rogueHeat = 31;
  EXPECT_FALSE(s->rogueHeatHUDText().ok);  // not a roguelike encounter
  s->gameMode = GameMode::Rogue;
  Scene::heatHUDText heat = s->rogueHeatHUDText();
  ASSERT_TRUE(heat.ok);
  EXPECT_EQ(heat.text, "HEAT 30/30");
  EXPECT_EQ(heat.color, (ui::Color{255, 0, 255, 255}));
  EXPECT_EQ(rogueHeatTierLabel(31), "HEAT 30/30 // REDLINE");
  struct Case {
    std::int64_t heat;
    ui::Color color;
  };
  for (Case c : {Case{-4, {0, 255, 255, 255}}, Case{5, {0, 255, 255, 255}}, Case{6, {0, 255, 100, 255}},
                 Case{11, {255, 190, 60, 255}}, Case{16, {255, 50, 50, 255}}, Case{21, {255, 0, 255, 255}}}) {
    EXPECT_EQ(gameplayHeatColor(c.heat), c.color) << c.heat;
  }
  s->rogueHeat = -1;  // a run without heat modifiers
  EXPECT_FALSE(s->rogueHeatHUDText().ok);
}

}  // namespace
}  // namespace lq::gameplay
