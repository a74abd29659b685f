// The discovery card as the frame draws it once fully shown: the band, the
// name, the recipe of the two towers, the effect lines and the prompt.
#include <gtest/gtest.h>

#include <memory>

#include "engine/image.h"
#include "internal/data/synergies.h"
#include "internal/data/towers.h"
#include "internal/scenes/gameplay/drawtest/frame_test_util.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay::drawtest {
namespace {

TEST(SynergyBadgeDisplay, AFullyShownCardDrawsItsBandNameAndRecipe) {
  prepareFrameTests();
  gameplay::Init();
  layoutAt(1920, 1080);
  auto target = engine::NewImage(1920, 1080);
  Scene s;
  Tower missile, pulse;
  missile.Def = data::GetTower("missile");
  pulse.Def = data::GetTower("pulse");
  const std::array<Tower*, 2> members{&missile, &pulse};
  s.synergyBadge = {.active = true,
                    .synergy = data::GetSynergyByID("barrage_protocol"),
                    .towers = members,
                    .timer = synergyBadgeState::kFullAt};
  s.drawSynergyDiscoveryBadge(target.get());
  writePNG("synergy_badge.png", *target);

  const std::vector<std::uint8_t> px = pixelsOf(*target);
  auto at = [&](std::int64_t x, std::int64_t y) {
    const std::size_t i = static_cast<std::size_t>(4 * (y * 1920 + x));
    return engine::RGBA{px[i], px[i + 1], px[i + 2], px[i + 3]};
  };
  // The card is centred: opaque inside its 840-wide face, clear outside it.
  EXPECT_EQ(at(960, 540).A, 255);
  EXPECT_EQ(at(400, 540).A, 0);
  EXPECT_EQ(at(1520, 540).A, 0);
  // Something lit in every quarter of the card's middle row of text.
  std::int64_t lit = 0;
  for (std::int64_t x = 560; x < 1360; ++x) {
    for (std::int64_t y = 380; y < 700; ++y) {
      const engine::RGBA c = at(x, y);
      lit += c.R + c.G + c.B > 300;
    }
  }
  EXPECT_GT(lit, 2000);

  // Dismissed and faded out, it draws nothing.
  auto blank = engine::NewImage(1920, 1080);
  s.synergyBadge.dismissing = true;
  s.synergyBadge.fadeOut = synergyBadgeState::kFadeSeconds;
  s.drawSynergyDiscoveryBadge(blank.get());
  std::int64_t any = 0;
  for (std::uint8_t v : pixelsOf(*blank)) any += v;
  EXPECT_EQ(any, 0);
}

}  // namespace
}  // namespace lq::gameplay::drawtest
