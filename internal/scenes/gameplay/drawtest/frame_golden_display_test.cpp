// A whole battlefield frame pinned in a golden picture: the harness plays
// level 2's pulse build to a fixed tick and the frame is drawn at 1920 ×
// 1080, moving things at their current positions. Every channel must stay
// within 3 of the golden file on 99.5 % of the pixels; a failure writes the
// frame and a difference picture. LQ_UPDATE_GOLDEN=1 rewrites the golden
// file instead. The same encounter then draws frames between ticks without
// allocating, in a few dozen driver draws each.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "engine/image.h"
#include "engine/run.h"
#include "internal/scenes/gameplay/drawtest/frame_test_util.h"
#include "internal/scenes/gameplay/scene.h"
#include "tests/sim/scripts.h"

namespace lq::gameplay::drawtest {
namespace {

constexpr std::int64_t kGoldenTick = 2'100;
constexpr double kTick = 1.0 / 60;
constexpr const char* kGolden = "tests/golden/battlefield_level2_pulse.png";

// The repository's root: the nearest folder above the working folder that
// holds the golden files.
std::filesystem::path goldenPath() {
  for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "tests/golden")) return dir / kGolden;
    if (dir == dir.root_path()) break;
  }
  return kGolden;
}

struct comparison {
  std::int64_t differing = 0;
  std::vector<std::uint8_t> picture;  // differing pixels red over a dimmed frame
};

comparison compareFrames(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want) {
  comparison c;
  c.picture.resize(got.size());
  for (std::size_t i = 0; i < got.size(); i += 4) {
    bool off = false;
    for (std::size_t k = 0; k < 4; ++k) off = off || std::abs(got[i + k] - want[i + k]) > 3;
    c.differing += off;
    const std::uint8_t grey = static_cast<std::uint8_t>((got[i] + got[i + 1] + got[i + 2]) / 12);
    c.picture[i] = off ? 255 : grey;
    c.picture[i + 1] = off ? 0 : grey;
    c.picture[i + 2] = off ? 0 : grey;
    c.picture[i + 3] = 255;
  }
  return c;
}

class FrameGoldenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { prepareFrameTests(); }
  void SetUp() override {
    layoutAt(1920, 1080);
    quiet = std::fopen("/dev/null", "w");
    sim::StageOptions stage = sim::PulseStage({});
    stage.tickLimit = kGoldenTick;
    harness = std::make_unique<sim::Harness>(quiet, stage);
    ASSERT_TRUE(harness->Run(sim::PulseScript(harness->scene())));
    harness->scene().interpolationClock = &farFuture;
  }
  void TearDown() override {
    harness.reset();
    std::fclose(quiet);
  }

  std::FILE* quiet = nullptr;
  std::unique_ptr<sim::Harness> harness;
};

TEST_F(FrameGoldenTest, LevelTwoPulseFrameMatchesItsGolden) {
  Scene& s = harness->scene();
  applicationFrame frame(1920, 1080);
  frame.Draw(s);
  const std::vector<std::uint8_t> got = pixelsOf(frame.image());
  writePNG("battlefield_level2_pulse.png", frame.image());

  const std::filesystem::path golden = goldenPath();
  if (std::getenv("LQ_UPDATE_GOLDEN") != nullptr) {
    writePNG(golden.string(), 1920, 1080, got);
    GTEST_SKIP() << "rewrote " << golden;
  }
  int w = 0, h = 0, channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> want(stbi_load(golden.c_str(), &w, &h, &channels, 4), stbi_image_free);
  ASSERT_NE(want, nullptr) << "no golden frame at " << golden << " (LQ_UPDATE_GOLDEN=1 writes it)";
  ASSERT_EQ(w, 1920);
  ASSERT_EQ(h, 1080);
  const comparison c = compareFrames(got, std::vector<std::uint8_t>(want.get(), want.get() + got.size()));
  const std::int64_t allowed = 1920 * 1080 / 200;
  if (c.differing > allowed) {
    const auto diff = engine::uitest::PictureFolder() / "battlefield_level2_pulse_diff.png";
    writePNG(diff.string(), 1920, 1080, c.picture);
    ADD_FAILURE() << c.differing << " pixels differ from " << golden << " by more than 3 (at most " << allowed
                  << " may); differences in " << diff;
  }
}

TEST_F(FrameGoldenTest, FramesBetweenTicksAllocateNothingInAFewDozenDriverDraws) {
  Scene& s = harness->scene();
  s.interpolationClock = &std::chrono::steady_clock::now;
  applicationFrame frame(1920, 1080);
  auto oneFrame = [&] {
    s.mcpAdvanceTick(kTick);
    base::testing::AllocationProbe probe;
    frame.Draw(s);
    const std::uint64_t allocated = probe.Count();
    (void)frame.image().At(0, 0);  // the frame's commands run now
    return allocated;
  };
  for (int warm = 0; warm < 5; ++warm) oneFrame();
  std::uint64_t allocations = 0, draws = 0;
  constexpr int kFrames = 100;
  for (int i = 0; i < kFrames; ++i) {
    const engine::DrawCallCounters before = engine::DrawCallStats();
    allocations += oneFrame();
    draws += engine::DrawCallStats().Draws - before.Draws;
  }
  std::printf("level 2 battlefield frame: %.1f driver draws, %lld enemies, %zu shots\n",
              static_cast<double>(draws) / kFrames, static_cast<long long>(s.enemies.size()),
              s.combat.projectiles.size());
  EXPECT_EQ(allocations, 0u);
  EXPECT_LE(draws / kFrames, 60u);
}

}  // namespace
}  // namespace lq::gameplay::drawtest
