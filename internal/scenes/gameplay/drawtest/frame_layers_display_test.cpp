// Layers of the battlefield frame on hand-built states, each drawn alone into
// a transparent target and read back: the lattice, tower bodies, synergy
// links, health bars, a missile, the boss queue and the briefing frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/image.h"
#include "internal/data/towers.h"
#include "internal/gscale/gscale.h"
#include "internal/scenes/gameplay/drawtest/frame_test_util.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay::drawtest {
namespace {

constexpr engine::RGBA kEmpty{0, 0, 0, 0};

bool near(engine::RGBA got, engine::RGBA want, int tolerance) {
  return std::abs(got.R - want.R) <= tolerance && std::abs(got.G - want.G) <= tolerance &&
         std::abs(got.B - want.B) <= tolerance && std::abs(got.A - want.A) <= tolerance;
}

// The alpha-weighted centre of everything drawn.
geom::Vec2 inkCentre(engine::Image& img) {
  const auto [w, h] = img.Size();
  const std::vector<std::uint8_t> px = pixelsOf(img);
  double sum = 0, sx = 0, sy = 0;
  for (std::int64_t y = 0; y < h; ++y) {
    for (std::int64_t x = 0; x < w; ++x) {
      const double a = px[static_cast<std::size_t>(4 * (y * w + x) + 3)];
      sum += a;
      sx += a * (static_cast<double>(x) + 0.5);
      sy += a * (static_cast<double>(y) + 0.5);
    }
  }
  return sum > 0 ? geom::Vec2{sx / sum, sy / sum} : geom::Vec2{-1, -1};
}

std::int64_t inkedPixels(engine::Image& img) {
  std::int64_t n = 0;
  const std::vector<std::uint8_t> px = pixelsOf(img);
  for (std::size_t i = 3; i < px.size(); i += 4) n += px[i] != 0;
  return n;
}

// Pixels with ink in the square of half-side r around (x, y).
std::int64_t inkedNear(const std::vector<std::uint8_t>& px, std::int64_t w, std::int64_t x, std::int64_t y,
                       std::int64_t r) {
  std::int64_t n = 0;
  for (std::int64_t j = y - r; j <= y + r; ++j) {
    for (std::int64_t i = x - r; i <= x + r; ++i) n += px[static_cast<std::size_t>(4 * (j * w + i) + 3)] != 0;
  }
  return n;
}

class FrameLayersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { prepareFrameTests(); }
  void SetUp() override {
    layoutAt(1920, 1080);
    s.ensureGameplayBatches();
    target = engine::NewImage(1920, 1080);
    s.spriteBatch->SetTarget(target.get());
  }
  void TearDown() override {
    s.enemies.clear();
    s.combat.towers.clear();
    s.combat.projectiles.clear();
  }

  Scene s;
  std::unique_ptr<engine::Image> target;
};

TEST_F(FrameLayersTest, TheLatticeAloneOnATransparentTarget) {
  gscale::SetLayoutScale(1);
  s.gridOffset = 0;
  s.drawGrid(target.get());
  writePNG("layer_grid.png", *target);
  const engine::RGBA line = target->At(80, 100);
  EXPECT_TRUE(near(line, {9, 14, 22, 127}, 1)) << +line.R << " " << +line.G << " " << +line.B << " " << +line.A;
  EXPECT_EQ(target->At(82, 100), kEmpty);
  EXPECT_EQ(target->At(40, 82), kEmpty);
  EXPECT_NE(target->At(40, 80), kEmpty);
}

TEST_F(FrameLayersTest, ATowerBodyIsCentredOnItsPosition) {
  data::TowerDef def = *data::GetTower("pulse");
  for (const geom::Vec2 at : {geom::Vec2{700, 420}, geom::Vec2{1203.5, 611.25}}) {
    target->Clear();
    Tower t;
    t.Def = &def;
    t.Pos = at;
    s.combat.towers = {&t};
    s.drawTowerSpritePass(target.get());
    const geom::Vec2 c = inkCentre(*target);
    EXPECT_NEAR(c.X, at.X, 1.0);
    EXPECT_NEAR(c.Y, at.Y, 1.0);
    writePNG("layer_tower.png", *target);
  }
}

TEST_F(FrameLayersTest, EveryPairOfASynergyIsLinkedByThreeLines) {
  data::TowerDef def = *data::GetTower("pulse");
  Tower a, b, c;
  a.Def = b.Def = c.Def = &def;
  a.Pos = {500, 300};
  b.Pos = {900, 300};
  c.Pos = {700, 700};
  struct row {
    std::vector<Tower*> members;
    std::int64_t lines;
  };
  for (row r : {row{{&a, &b, &c}, 9}, row{{&a}, 0}, row{{&a, &b}, 3}}) {
    s.activeSynergies = {ActiveSynergy{.Towers = r.members}};
    target->Clear();
    s.drawSynergyLinks(target.get());
    EXPECT_EQ(s.synLineBatch->Count(), r.lines) << r.members.size();
  }
  std::array<Tower*, 3> trio{&a, &b, &c};
  s.activeSynergies = {ActiveSynergy{.Towers = trio}};
  target->Clear();
  s.time = M_PI / 6;  // the links at their brightest
  s.drawSynergyLinks(target.get());
  writePNG("layer_synergy.png", *target);
  EXPECT_NE(target->At(700, 300), kEmpty);
  EXPECT_NE(target->At(600, 500), kEmpty);
  EXPECT_EQ(target->At(700, 500), kEmpty);
}

TEST_F(FrameLayersTest, AHalfHealthBarIsYellowOnItsLeftHalfAndTrackOnTheRest) {
  data::EnemyDef def;
  def.Size = 12;
  Enemy e;
  e.Def = &def;
  e.Pos = {800, 500};
  e.MaxHealth = 100;
  e.Health = 50;
  s.enemies = {&e};
  s.drawEnemyReadabilityHUD(target.get(), false);
  writePNG("layer_health_bar.png", *target);
  // The bar is 2.5 × Size wide from x = 785, its row at Y − Size − 12.
  const double y = 500 - 12 - 12;
  EXPECT_EQ(target->At(788, static_cast<std::int64_t>(y)), (engine::RGBA{255, 200, 0, 255}));
  const engine::RGBA track = target->At(810, static_cast<std::int64_t>(y));
  EXPECT_EQ(track.A, 200);
  EXPECT_EQ(track.G, 0);
  EXPECT_EQ(target->At(788, static_cast<std::int64_t>(y) - 4), kEmpty);
}

TEST_F(FrameLayersTest, AMissileWithAnEmptyTrailDrawsOnlyItsBody) {
  data::TowerDef def;
  def.ID = "missile";
  def.ProjectileSize = 10;
  def.Color = {255, 80, 40, 255};
  Projectile p;
  p.TowerDef = &def;
  p.IsMissile = true;
  p.Pos = {900, 500};
  p.Angle = 0;
  s.combat.projectiles = {&p};
  s.drawProjectiles(target.get());
  writePNG("layer_missile.png", *target);
  // Nose ahead, body on the centre, fins behind to either side, flame at
  // the tail; nothing at the origin, where an unrecorded trail would sit.
  EXPECT_NE(target->At(906, 500), kEmpty);
  EXPECT_NE(target->At(899, 500), kEmpty);
  EXPECT_NE(target->At(893, 504), kEmpty);
  EXPECT_NE(target->At(893, 496), kEmpty);
  EXPECT_NE(target->At(890, 500), kEmpty);
  EXPECT_EQ(target->At(2, 2), kEmpty);
  std::int64_t far = 0;
  const std::vector<std::uint8_t> px = pixelsOf(*target);
  for (std::int64_t y = 0; y < 1080; ++y) {
    for (std::int64_t x = 0; x < 1920; ++x) {
      if (std::hypot(x - 900.0, y - 500.0) > 40 && px[static_cast<std::size_t>(4 * (y * 1920 + x) + 3)] != 0) ++far;
    }
  }
  EXPECT_EQ(far, 0);
}

TEST_F(FrameLayersTest, TheThirtyThirdBossIsDrawnWithTheCrowd) {
  data::EnemyDef boss;
  boss.ID = "boss";
  boss.Size = 10;
  boss.IsBoss = true;
  boss.Color = {255, 60, 60, 255};
  boss.GlowColor = {255, 120, 120, 255};
  std::vector<std::unique_ptr<Enemy>> bosses;
  for (int i = 0; i < 33; ++i) {
    bosses.push_back(std::make_unique<Enemy>());
    bosses.back()->Def = &boss;
    bosses.back()->Pos = {400.0 + 40 * i, 500};
    s.enemies.push_back(bosses.back().get());
  }
  s.drawEnemyBodies(target.get());
  writePNG("layer_boss_queue.png", *target);
  EXPECT_EQ(s.bossDraw.drawCount, 32);
  const std::vector<std::uint8_t> px = pixelsOf(*target);
  EXPECT_GT(inkedNear(px, 1920, 400 + 40 * 32, 500, 15), 20);
  EXPECT_EQ(inkedNear(px, 1920, 400, 500, 15), 0);
  EXPECT_EQ(inkedNear(px, 1920, 400 + 40 * 31, 500, 15), 0);
}

TEST_F(FrameLayersTest, ThePlacementPreviewShowsWhereATowerCanStand) {
  s.paths = {{{300, 500}, {1900, 500}}};
  s.dailyMods.TowerCostMult = 1;
  s.starCostMult = 1;
  s.sel.tower = "pulse";
  const data::TowerDef& def = *data::GetTower("pulse");
  struct row {
    geom::Vec2 at;
    std::int64_t currency;
    std::uint8_t status;
  };
  const row rows[] = {
      {{800, 300}, 1'000'000, kPreviewPlaceable},
      {{800, 300}, 0, kPreviewUnaffordable},
      {{800, 510}, 1'000'000, kPreviewBlocked},
      {{100, 300}, 1'000'000, kPreviewOutside},
  };
  for (const row& r : rows) {
    s.currency = r.currency;
    EXPECT_EQ(s.placementPreviewInfo(r.at, def).Status, r.status) << r.at.X << " " << r.at.Y;
    target->Clear();
    EXPECT_EQ(s.drawPlacementPreview(target.get(), r.at), r.status != kPreviewOutside);
    if (r.status == kPreviewOutside) {
      EXPECT_EQ(inkedPixels(*target), 0);
      continue;
    }
    // Inside the range, away from the ghost: green where it can be placed,
    // red otherwise.
    const engine::RGBA inside = target->At(static_cast<std::int64_t>(r.at.X + 0.7 * def.Range),
                                           static_cast<std::int64_t>(r.at.Y));
    EXPECT_EQ(inside.G > inside.R, r.status == kPreviewPlaceable) << +r.status;
    EXPECT_GT(inside.A, 0);
  }
  s.currency = 1'000'000;
  target->Clear();
  s.drawPlacementPreview(target.get(), {800, 300});
  writePNG("layer_placement_preview.png", *target);
  s.paths.clear();
}

TEST_F(FrameLayersTest, ABriefingFrameDrawsTheBriefingOverTheBackdropAlone) {
  enter(s, 2);
  std::int64_t currency = 1'000'000;
  s.combat.placeTowerCore(data::GetTower("pulse"), 0, 700, 420, currency);
  s.state = GameState::Briefing;
  s.perf.timeDraw = 123;
  s.Draw(target.get());
  EXPECT_EQ(s.perf.timeDraw, 123);

  auto backdrop = engine::NewImage(1920, 1080);
  s.drawBattlefieldDepth(backdrop.get());
  s.drawGrid(backdrop.get());
  s.drawBriefingScreen(backdrop.get());
  EXPECT_EQ(pixelsOf(*target), pixelsOf(*backdrop));
  EXPECT_GT(inkedPixels(*target), 0);
  s.OnExit();
}

}  // namespace
}  // namespace lq::gameplay::drawtest
