#include <gtest/gtest.h>

#include <cmath>

#include "engine/run.h"
#include "internal/gscale/gscale.h"
#include "internal/render/shapes/display_testing.h"
#include "internal/render/shapes/instanced_effects.h"

namespace lq::shapes {
namespace {

using testing::Read;
using testing::WritePNG;

class InstancedEffectsDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [loaded, init] : {std::pair{Aura() != nullptr, &InitAuraShader},
                                {BlastOrb() != nullptr, &InitBlastOrbShader},
                                {PulseOrb() != nullptr, &InitPulseOrbShader},
                                {Fortissimo() != nullptr, &InitFortissimoShader}}) {
      if (loaded) continue;
      const base::Status st = init();
      ASSERT_TRUE(st) << st.error().Text();
    }
  }
};

// At scale 2 the aura at (100, 50), radius 30, is the square from (128, 28)
// of side 144 carrying (200, 100, 60, type); nothing is drawn beyond R + 4.
TEST_F(InstancedEffectsDisplayTest, AuraQuadAndItsReach) {
  AuraShader& aura = *Aura();
  aura.ResetBatch();
  gscale::SetLayoutScale(2);
  aura.AddToBatch(100, 50, 30, 2);
  gscale::SetLayoutScale(1);
  ASSERT_EQ(aura.Batch().Len(), 1);
  auto img = engine::NewImage(400, 200);
  aura.DrawBatch(img.get(), 1.3);
  const auto p = Read(*img);
  int lit = 0;
  for (int64_t y = 0; y < 200; ++y) {
    for (int64_t x = 0; x < 400; ++x) {
      const double dx = x + 0.5 - 200, dy = y + 0.5 - 100;
      if (dx * dx + dy * dy > 64.0 * 64.0) {
        ASSERT_EQ(p.at(x, y).A, 0) << x << "," << y;
      } else {
        lit += p.at(x, y).A > 0;
      }
    }
  }
  EXPECT_GT(lit, 1000);
  aura.ResetBatch();
  aura.AddToBatch(10, 10, 0, 1);  // radius 0 still adds a square of side trunc(12·scale)
  EXPECT_EQ(aura.Batch().Len(), 1);
}

// Pulse orbs: squares of side trunc(3R + 4·scale), none below 4; cyan
// lightning inside 1.5 radii, nothing beyond; every orb in one driver draw.
TEST_F(InstancedEffectsDisplayTest, PulseOrbsAreCyanBallsDrawnTogether) {
  PulseOrbShader& orb = *PulseOrb();
  orb.ResetBatch();
  gscale::SetLayoutScale(0.5);
  orb.AddToBatch(10, 10, 0);  // side 2: not added
  EXPECT_EQ(orb.Batch().Len(), 0);
  gscale::SetLayoutScale(1);
  orb.AddToBatch(10, 10, 0);  // side 4: added
  EXPECT_EQ(orb.Batch().Len(), 1);
  orb.ResetBatch();
  const double radius = 12;  // a pulse shot of size 6
  for (int i = 0; i < 3; ++i) orb.AddToBatch(40 + 80 * i, 40, radius);
  auto img = engine::NewImage(240, 80);
  orb.DrawBatch(img.get(), 0.4);  // the first draw settles the target
  (void)Read(*img);
  img->Clear();
  (void)Read(*img);
  const uint64_t before = engine::DrawCallStats().Draws;
  orb.DrawBatch(img.get(), 0.4);
  const auto p = Read(*img);
  EXPECT_EQ(engine::DrawCallStats().Draws - before, 1u);
  WritePNG("effects_pulse_orbs.png", *img, 4);
  for (int i = 0; i < 3; ++i) {
    const engine::RGBA centre = p.at(40 + 80 * i, 40);
    EXPECT_GT(centre.A, 200);
    const engine::RGBA shell = p.at(40 + 80 * i + 9, 40);
    EXPECT_GT(shell.A, 100);
    EXPECT_GT(shell.B, shell.R);
    EXPECT_GT(shell.G, shell.R);
  }
  for (int64_t y = 0; y < 80; ++y) {
    for (int64_t x = 0; x < 240; ++x) {
      const double dx = std::fmod(static_cast<double>(x) + 0.5, 80) - 40, dy = y + 0.5 - 40;
      if (std::hypot(dx, dy) > 1.5 * radius + 1) ASSERT_EQ(p.at(x, y).A, 0) << x << "," << y;
    }
  }
}

TEST_F(InstancedEffectsDisplayTest, Pictures) {
  auto img = engine::NewImage(720, 200);
  img->Fill(engine::Color{0, 0, 4000, 65535});
  for (double t : {0.0, 0.7, 2.1}) {
    AuraShader& aura = *Aura();
    aura.ResetBatch();
    img->Fill(engine::Color{0, 0, 4000, 65535});
    for (int type = 0; type <= 5; ++type) aura.AddToBatch(60 + 120 * type, 60, 45, type);
    aura.DrawBatch(img.get(), t);
    BlastOrbShader& orb = *BlastOrb();
    orb.ResetBatch();
    orb.AddToBatch(60, 160, 25);
    orb.AddToBatch(180, 160, 12);
    orb.DrawBatch(img.get(), t);
    orb.DrawBlastOrb(img.get(), 300, 160, 20, t);
    PulseOrbShader& pulse = *PulseOrb();
    pulse.ResetBatch();
    pulse.AddToBatch(380, 160, 12);
    pulse.AddToBatch(420, 160, 6);
    pulse.DrawBatch(img.get(), t);
    FortissimoShader& ff = *Fortissimo();
    std::array<float, 32> spectrum{};
    for (int i = 0; i < 32; ++i) spectrum[i] = static_cast<float>(i % 8) / 8.0f;
    ff.SetSpectrum(spectrum);
    ff.ResetBatch();
    ff.AddTowerToBatch(480, 150, 45);
    ff.DrawBatch(img.get(), t);
    WritePNG("effects_instanced_t" + std::to_string(static_cast<int>(t * 10)) + ".png", *img);
  }
}

}  // namespace
}  // namespace lq::shapes
