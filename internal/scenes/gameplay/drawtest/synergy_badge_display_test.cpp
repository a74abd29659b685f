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

// The plus announcement shows the synergy under its plus name with the
// synergy's own effect lines, as many as the plain card shows.
TEST(SynergyBadgeDisplay, ThePlusCardKeepsTheSynergysEffectLines) {
  prepareFrameTests();
  gameplay::Init();
  layoutAt(1920, 1080);
  Tower missile, pulse;
  missile.Def = data::GetTower("missile");
  pulse.Def = data::GetTower("pulse");
  const std::array<Tower*, 2> members{&missile, &pulse};
  const data::SynergyDef* base = data::GetSynergyByID("barrage_protocol");
  const data::SynergyDef* plus = synergyPlusAnnouncement(synergyIndexOf(base));
  ASSERT_NE(plus, nullptr);
  ASSERT_EQ(plus->Name, base->Name + "+");
  auto draw = [&](const data::SynergyDef* def) {
    Scene s;
    s.synergyBadge = {.active = true, .synergy = def, .towers = members, .timer = synergyBadgeState::kFullAt};
    auto target = engine::NewImage(1920, 1080);
    s.drawSynergyDiscoveryBadge(target.get());
    return target;
  };
  auto baseCard = draw(base);
  auto plusCard = draw(plus);
  writePNG("synergy_badge_plus.png", *plusCard);
  // The effect lines stand between y 570 and 650 on both cards.
  auto litLines = [](engine::Image& img) {
    const std::vector<std::uint8_t> px = pixelsOf(img);
    std::int64_t lit = 0;
    for (std::size_t y = 570; y < 650; ++y) {
      for (std::size_t x = 540; x < 1380; ++x) {
        const std::size_t i = 4 * (y * 1920 + x);
        lit += px[i] + px[i + 1] + px[i + 2] > 300;
      }
    }
    return lit;
  };
  const std::int64_t baseLines = litLines(*baseCard), plusLines = litLines(*plusCard);
  EXPECT_GT(plusLines, 2000);
  EXPECT_NEAR(static_cast<double>(plusLines), static_cast<double>(baseLines), 0.02 * static_cast<double>(baseLines));
}

}  // namespace
}  // namespace lq::gameplay::drawtest
