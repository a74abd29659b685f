// The image tools' own rules, over a bridge that hands out a 1920x1080
// frame: how many frames a burst takes, how far apart, how large each image
// is, and what a single capture crops and caps.
#include "internal/devmcp/tools.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>

#include "internal/devmcp/fake_bridge_test.h"
#include "internal/devmcp/tool.h"

namespace lq::devmcp {
namespace {

// The width and height that a PNG's header declares.
std::pair<std::int64_t, std::int64_t> PNGSize(const std::vector<std::uint8_t>& png) {
  auto word = [&png](std::size_t at) {
    return (std::int64_t{png.at(at)} << 24) | (std::int64_t{png.at(at + 1)} << 16) |
           (std::int64_t{png.at(at + 2)} << 8) | std::int64_t{png.at(at + 3)};
  };
  return {word(16), word(20)};
}

struct Harness {
  Harness() {
    bridge.frame = FrameRGBA{std::vector<std::uint8_t>(1920 * 1080 * 4, 128), 1920, 1080};
    registerTools(tools, bridge);
  }
  ToolResult Call(std::string_view name, std::vector<ArgValue> args) { return tools.Find(name)->call({}, args); }
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (auto& c : bridge.Calls()) {
      if (c.starts_with("StepTicks")) steps.push_back(c);
    }
    return steps;
  }
  testing::FakeBridge bridge;
  ToolRegistry tools;
};

TEST(CaptureBurst, FramesSpacingAndSizeFollowTheirLimits) {
  using Size = std::pair<std::int64_t, std::int64_t>;
  struct Case {
    ArgValue frames, every, maxDim;
    std::int64_t count, spacing;
    Size size;
  };
  const Case cases[] = {
      {{}, {}, {}, 6, 30, {640, 360}},
      {std::int64_t{0}, std::int64_t{0}, std::int64_t{0}, 6, 30, {640, 360}},
      {std::int64_t{50}, std::int64_t{1000}, std::int64_t{100}, 12, 600, {320, 180}},
      {std::int64_t{3}, std::int64_t{30}, std::int64_t{1920}, 3, 30, {1920, 1080}},
      {std::int64_t{-4}, std::int64_t{-1}, std::int64_t{960}, 6, 30, {960, 540}},
      {std::int64_t{1}, std::int64_t{600}, std::int64_t{319}, 1, 600, {320, 180}},
  };
  for (const auto& c : cases) {
    Harness h;
    ToolResult r = h.Call("capture_burst", {c.frames, c.every, c.maxDim});
    ASSERT_FALSE(r.isError) << r.content.at(0).text;
    ASSERT_EQ(r.content.size(), static_cast<std::size_t>(2 * c.count));
    for (std::int64_t i = 0; i < c.count; ++i) {
      const ContentItem& label = r.content[static_cast<std::size_t>(2 * i)];
      const ContentItem& image = r.content[static_cast<std::size_t>(2 * i + 1)];
      EXPECT_EQ(label.text, fmt::format("frame {}/{} (t+{} ticks)", i + 1, c.count, i * c.spacing));
      ASSERT_EQ(image.kind, ContentItem::Kind::Image);
      EXPECT_EQ(PNGSize(image.data), c.size) << i;
    }
    EXPECT_EQ(h.Steps(),
              std::vector<std::string>(static_cast<std::size_t>(c.count - 1), fmt::format("StepTicks({})", c.spacing)));
  }
}

// Outside a level every step is refused: the burst waits the spacing in
// wall-clock time instead and says so on every frame after the first.
TEST(CaptureBurst, WaitsTheSpacingWhenItCannotStep) {
  Harness h;
  h.bridge.stepFailures = 1;
  const auto start = std::chrono::steady_clock::now();
  ToolResult r = h.Call("capture_burst", {std::int64_t{3}, std::int64_t{15}, {}});
  const auto waited = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(r.content.size(), 6u);
  EXPECT_EQ(r.content[0].text, "frame 1/3 (t+0 ticks)");
  EXPECT_EQ(r.content[2].text, "frame 2/3 (t+15 ticks) [wall-clock spacing]");
  EXPECT_EQ(r.content[4].text, "frame 3/3 (t+30 ticks) [wall-clock spacing]");
  EXPECT_GE(waited, std::chrono::milliseconds(500)) << "two waits of 15 ticks";
}

TEST(CaptureBurst, AFailedCaptureDropsTheFramesGathered) {
  Harness h;
  h.bridge.frame = FrameRGBA{};
  ToolResult r = h.Call("capture_burst", {std::int64_t{2}, {}, {}});
  ASSERT_TRUE(r.isError);
  ASSERT_EQ(r.content.size(), 1u);
  EXPECT_EQ(r.content[0].text, "devmcp: bad frame buffer (0x0, 0 bytes)");
}

TEST(Screenshot, CropsThenCapsTheLongEdge) {
  struct Case {
    ArgValue maxDim, x, y, w, hgt;
    std::string_view answer;
  };
  const Case cases[] = {
      {{}, {}, {}, {}, {}, "frame captured (960x540)"},
      {std::int64_t{0}, {}, {}, {}, {}, "frame captured (960x540)"},
      {std::int64_t{-3}, {}, {}, {}, {}, "frame captured (960x540)"},
      {std::int64_t{100}, {}, {}, {}, {}, "frame captured (320x180)"},
      {std::int64_t{320}, {}, {}, {}, {}, "frame captured (320x180)"},
      {std::int64_t{1920}, {}, {}, {}, {}, "frame captured (1920x1080)"},
      {std::int64_t{1920}, 0.5, 0.5, {}, {}, "frame captured (1920x1080)"},
      {std::int64_t{1920}, 0.5, 0.5, 0.5, {}, "frame captured (960x540)"},
      {std::int64_t{1920}, 0.25, 0.0, 0.0, 0.01, "frame captured (1440x10)"},
      {{}, 0.0, 0.0, 0.1, 0.1, "frame captured (192x108)"},
      {{}, 1.0, 0.0, 0.5, {}, "devmcp: region must use 0-1 fractions (got x=1.000 y=0.000 w=0.500 h=0.000)"},
      {{}, 0.0, 0.0, 0.001, {}, "devmcp: crop region too small (1x1080 px)"},
  };
  for (const auto& c : cases) {
    Harness h;
    ToolResult r = h.Call("screenshot", {c.maxDim, c.x, c.y, c.w, c.hgt});
    if (r.isError) {
      ASSERT_EQ(r.content.size(), 1u);
      EXPECT_EQ(r.content[0].text, c.answer);
      continue;
    }
    ASSERT_EQ(r.content.size(), 2u);
    ASSERT_EQ(r.content[0].kind, ContentItem::Kind::Image);
    EXPECT_EQ(r.content[1].text, c.answer);
    const auto [w, hgt] = PNGSize(r.content[0].data);
    EXPECT_EQ(fmt::format("frame captured ({}x{})", w, hgt), c.answer) << "the text tells the image's own size";
  }
}

}  // namespace
}  // namespace lq::devmcp
