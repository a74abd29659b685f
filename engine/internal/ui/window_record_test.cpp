#include "engine/internal/ui/window_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {
namespace {

TEST(WindowRecordTest, APositionCountsOnlyWhenBothCoordinatesAreSet) {
  struct Case {
    int64_t x, y;
    std::pair<int64_t, int64_t> want;
  };
  const Case cases[] = {
      {10, 20, {10, 20}},
      {kInvalidPos, 20, {kInvalidPos, kInvalidPos}},
      {10, kInvalidPos, {kInvalidPos, kInvalidPos}},
      {0, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    WindowRecord r;
    r.setInitWindowPositionInDIP(c.x, c.y);
    EXPECT_EQ(r.getInitWindowPositionInDIP(), c.want) << c.x << "," << c.y;
  }
  WindowRecord fresh;
  EXPECT_EQ(fresh.getInitWindowPositionInDIP(), std::make_pair(kInvalidPos, kInvalidPos));
  EXPECT_EQ(fresh.getInitWindowSizeInDIP(), std::make_pair(int64_t{640}, int64_t{480}));
}

TEST(WindowRecordTest, LimitsAndResizingModeReportWhetherTheyChanged) {
  WindowRecord r;
  EXPECT_EQ(r.getWindowSizeLimitsInDIP(), WindowRecord::sizeLimits{});
  EXPECT_FALSE(r.setWindowSizeLimitsInDIP({}));
  EXPECT_TRUE(r.setWindowSizeLimitsInDIP({100, 50, -1, -1}));
  EXPECT_FALSE(r.setWindowSizeLimitsInDIP({100, 50, -1, -1}));
  EXPECT_EQ(r.getWindowSizeLimitsInDIP(), (WindowRecord::sizeLimits{100, 50, -1, -1}));

  EXPECT_EQ(r.resizingMode(), WindowResizingModeDisabled);
  EXPECT_FALSE(r.changeResizingMode(WindowResizingModeDisabled));
  EXPECT_TRUE(r.changeResizingMode(WindowResizingModeEnabled));
  EXPECT_EQ(r.resizingMode(), WindowResizingModeEnabled);
  r.setResizingMode(WindowResizingModeOnlyFullscreenEnabled);
  EXPECT_FALSE(r.changeResizingMode(WindowResizingModeOnlyFullscreenEnabled));
}

TEST(WindowRecordTest, IconsAreHandedOverOnce) {
  WindowRecord r;
  EXPECT_FALSE(r.hasIconImages());
  auto icon = std::make_shared<const NRGBAImage>(NRGBAImage{2, 2, std::vector<uint8_t>(16, 0xff)});
  r.setIconImages({icon, icon});
  EXPECT_TRUE(r.hasIconImages());
  EXPECT_EQ(r.getAndResetIconImages().size(), 2u);
  EXPECT_FALSE(r.hasIconImages());
  EXPECT_TRUE(r.getAndResetIconImages().empty());
}

}  // namespace
}  // namespace engine::ui
