// The synergy preview as the frame draws it while a tower is being placed:
// one faint line to each partner in reach, in the synergy's colour.
#include <gtest/gtest.h>

#include <memory>

#include "engine/image.h"
#include "internal/data/towers.h"
#include "internal/scenes/gameplay/drawtest/frame_test_util.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay::drawtest {
namespace {

class SynergyPreviewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { prepareFrameTests(); }
  void SetUp() override {
    layoutAt(1920, 1080);
    target = engine::NewImage(1920, 1080);
  }
  void TearDown() override { s.combat.towers.clear(); }

  Scene s;
  std::unique_ptr<engine::Image> target;
};

TEST_F(SynergyPreviewTest, APulseNearTwoMissilesPreviewsTwoBarrageLines) {
  Tower near1, near2, far, corrupted;
  for (Tower* t : {&near1, &near2, &far, &corrupted}) t->Def = data::GetTower("missile");
  near1.Pos = {700, 400};
  near2.Pos = {700, 560};
  far.Pos = {1200, 480};
  corrupted.Pos = {900, 480};
  corrupted.CorruptionEffect = 2;
  s.combat.towers = {&near1, &near2, &far, &corrupted};
  s.drawSynergyPreview(target.get(), *data::GetTower("pulse"), 800, 480);
  writePNG("synergy_preview.png", *target);

  const std::vector<std::uint8_t> px = pixelsOf(*target);
  auto at = [&](std::int64_t x, std::int64_t y) {
    const std::size_t i = static_cast<std::size_t>(4 * (y * 1920 + x));
    return engine::RGBA{px[i], px[i + 1], px[i + 2], px[i + 3]};
  };
  // Midway along each line: (0, 220, 255) at alpha 40, premultiplied.
  for (const auto& [x, y] : {std::pair{750, 440}, std::pair{750, 520}}) {
    engine::RGBA c{};
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      const engine::RGBA p = at(x, y + dy);
      if (p.A > c.A) c = p;
    }
    EXPECT_NEAR(c.A, 40, 4) << x << "," << y;
    EXPECT_EQ(c.R, 0);
    EXPECT_NEAR(c.G, 220 * 40 / 255, 4);
    EXPECT_NEAR(c.B, 40, 4);
  }
  // Nothing toward the distant or the corrupted missile.
  for (std::int64_t x = 830; x < 1150; x += 10) EXPECT_EQ(at(x, 480).A, 0) << x;
}

TEST_F(SynergyPreviewTest, ATowerWithoutPartnersInReachPreviewsNothing) {
  Tower rapid;
  rapid.Def = data::GetTower("rapid");
  rapid.Pos = {300, 300};
  s.combat.towers = {&rapid};
  s.drawSynergyPreview(target.get(), *data::GetTower("pulse"), 1400, 800);
  for (std::uint8_t v : pixelsOf(*target)) ASSERT_EQ(v, 0);
}

}  // namespace
}  // namespace lq::gameplay::drawtest
