// The battlefield frame on a real display: the route cache, the lattice and
// whole encounter frames, read back pixel by pixel and written as pictures
// to be looked at.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "internal/data/init.h"
#include "internal/data/towers.h"
#include "internal/game/layout.h"
#include "internal/gscale/gscale.h"
#include "internal/scenes/gameplay/grid_render.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

void layoutAt(std::int64_t w, std::int64_t h) {
  game::InitLayout();
  game::RecalcLayout(w, h);
}

void writePNG(const std::string& name, engine::Image& img) {
  const auto [w, h] = img.Size();
  std::vector<std::uint8_t> px(static_cast<std::size_t>(4 * w * h));
  img.ReadPixels(px);
  stbi_write_png((engine::uitest::PictureFolder() / name).c_str(), static_cast<int>(w), static_cast<int>(h), 4,
                 px.data(), static_cast<int>(4 * w));
}

// A scene far past its last tick draws everything where it is.
std::chrono::steady_clock::time_point farFuture() {
  return std::chrono::steady_clock::time_point{} + std::chrono::hours(24 * 365 * 100);
}

void enter(Scene& s, std::int64_t level) {
  s.drawsFrames = true;
  s.OnExit();
  s.SetLevel(level);
  s.mcpForcedSeed = 0x5eed;
  s.OnEnter();
}

class FrameDisplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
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
}  // namespace lq::gameplay

int main(int argc, char** argv) {
  engine::uitest::FrameGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "gameplay_drawtest", game);
}
