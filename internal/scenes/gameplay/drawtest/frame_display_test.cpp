// The battlefield frame on a real display: the route cache, the lattice and
// whole encounter frames, read back pixel by pixel and written as pictures
// to be looked at.
#include <gtest/gtest.h>

#include <memory>

#include "engine/image.h"
#include "internal/data/towers.h"
#include "internal/scenes/gameplay/drawtest/frame_test_util.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay::drawtest {
namespace {

class FrameDisplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { prepareFrameTests(); }
  void SetUp() override { layoutAt(1920, 1080); }
};

TEST_F(FrameDisplayTest, RouteCacheHoldsTheRoutesAndRanksThemInTheDepthImage) {
  Scene s;
  enter(s, 1);
  ASSERT_NE(s.pathCache, nullptr);
  EXPECT_FALSE(s.pathCacheDirty);
  writePNG("route_cache_level1.png", *s.pathCache);
  EXPECT_GT(s.pathCache->At(420, 540).A, 0);
  EXPECT_EQ(s.pathCache->At(420, 640).A, 0);

  enter(s, 5);
  ASSERT_NE(s.pathDepthCache, nullptr);
  writePNG("route_depth_level5.png", *s.pathDepthCache);
  EXPECT_EQ(s.pathDepthCache->At(420, 200), (engine::RGBA{1, 0, 0, 255}));
  EXPECT_EQ(s.pathDepthCache->At(1500, 540), (engine::RGBA{2, 0, 0, 255}));
  EXPECT_EQ(s.RenderTargetBytes(), 33'554'432u);
  EXPECT_EQ(s.RenderTargetAllocations(), 2u);
  for (std::int64_t level : {1, 5, 3, 5}) enter(s, level);
  EXPECT_EQ(s.RenderTargetAllocations(), 2u);
  s.OnExit();
}

TEST_F(FrameDisplayTest, AtASmallerWindowTheRoutesScaleWithTheLayout) {
  layoutAt(1280, 720);
  Scene s;
  enter(s, 1);
  ASSERT_NE(s.pathCache, nullptr);
  EXPECT_EQ(s.pathCache->Size(), (std::pair<std::int64_t, std::int64_t>{1280, 720}));
  EXPECT_GT(s.pathCache->At(280, 360).A, 0);
  EXPECT_EQ(s.pathCache->At(280, 427).A, 0);
  s.OnExit();
}

TEST_F(FrameDisplayTest, EncounterFrameShowsRoutesCoresTowersAndEnemies) {
  Scene s;
  enter(s, 2);
  std::int64_t currency = 1'000'000;
  s.combat.placeTowerCore(data::GetTower("pulse"), 0, 700, 420, currency);
  s.combat.placeTowerCore(data::GetTower("beam"), 0, 900, 640, currency);
  s.combat.placeTowerCore(data::GetTower("splash"), 0, 1200, 460, currency);
  for (int i = 0; i < 60 * 12 && s.state == GameState::Playing; ++i) s.Update();
  s.interpolationClock = &farFuture;
  auto frame = engine::NewImage(1920, 1080);
  frame->Fill(engine::Color{5 * 257, 5 * 257, 12 * 257, 65535});
  s.Draw(frame.get());
  writePNG("frame_level2.png", *frame);
  EXPECT_GT(s.enemies.size(), 0u);
  s.OnExit();
}

}  // namespace
}  // namespace lq::gameplay::drawtest

int main(int argc, char** argv) {
  engine::uitest::FrameGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "gameplay_drawtest", game);
}
