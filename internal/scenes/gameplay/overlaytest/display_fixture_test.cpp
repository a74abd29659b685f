#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/internal/ui/uitest/uitest.h"
#include "internal/scenes/gameplay/overlaytest/display_test_fixture.h"
#include "internal/ui/crisp_text.h"

namespace lq::gameplay::display {
namespace {

// Far past the last tick, so everything is drawn where it is.
std::chrono::steady_clock::time_point farFuture() {
  return std::chrono::steady_clock::time_point{} + std::chrono::hours(24 * 365 * 100);
}

}  // namespace

void Frame::Read(const std::string& picture) {
  px.assign(4u * 1920u * 1080u, 0);
  image->ReadPixels(px);
  stbi_write_png((engine::uitest::PictureFolder() / picture).c_str(), 1920, 1080, 4, px.data(), 4 * 1920);
}

::testing::AssertionResult anyBrighter(const Frame& f, int x0, int y0, int x1, int y1, int threshold) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (brightness(f.At(x, y)) > threshold) {
        return ::testing::AssertionSuccess() << "(" << x << ", " << y << ") is " << brightness(f.At(x, y));
      }
    }
  }
  return ::testing::AssertionFailure() << "nothing brighter than " << threshold;
}

void DisplayTest::SetUp() {
  game::InitLayout();
  game::RecalcLayout(1920, 1080);
  gscale::SetLayoutScale(1);
  saves.selectedHero = "hero_overture";
}

void DisplayTest::Enter(Scene& s, GameMode mode, std::int64_t level) {
  s.drawsFrames = true;
  s.interpolationClock = &farFuture;
  s.SetSaveManager(&saves);
  s.SetInput(&actions, nullptr);
  s.SetLevel(level);
  s.SetMode(static_cast<std::int64_t>(mode));
  s.mcpForcedSeed = 0x5eed;
  s.OnEnter();
}

void DisplayTest::DrawAll(Scene& s, Frame& f) {
  if (f.layer == nullptr) {
    f.layer = engine::NewImage(1920, 1080);
    ui::PrepareCrispUIResources(f.layer.get());
  }
  f.image->Fill(engine::Color{5 * 257, 5 * 257, 12 * 257, 65535});
  ui::BeginCrispUIFrame(f.image.get(), f.layer.get());
  s.Draw(f.image.get());
  auto [regions, direct] = ui::FinishCrispUIFrameForDirectReplay(true);
  if (direct) ui::ReplayCrispUICommands(f.image.get());
  ui::CompositeCrispUIRegions(f.image.get(), f.layer.get(), regions, nullptr);
  s.DrawOverlay(f.image.get());
}

void DisplayTest::Tick(Scene& s, engine::Key key, bool pressed) {
  if (pressed) {
    keys.Press(key);
  } else {
    keys.Release();
  }
  actions.updateFrom(keys, false);
  ASSERT_TRUE(s.Update().has_value());
}

}  // namespace lq::gameplay::display

int main(int argc, char** argv) {
  engine::uitest::FrameGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "gameplay_overlaytest", game);
}
