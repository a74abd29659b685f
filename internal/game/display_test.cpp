#include "internal/game/display.h"

#include <gtest/gtest.h>

namespace lq::game {
namespace {

TEST(FitRenderTargetTest, Table) {
  struct Case {
    int64_t rw, rh, w, h;
    double scale;
  };
  for (const Case c : {Case{1920, 1080, 1920, 1080, 0.75}, Case{1600, 1200, 1600, 900, 0.625},
                       Case{3840, 2160, 2560, 1440, 1.0}, Case{3840, 1080, 1920, 1080, 0.75}}) {
    const FittedTarget t = FitRenderTargetToDisplay(2560, 1440, c.rw, c.rh);
    EXPECT_EQ(t.W, c.w) << c.rw << "x" << c.rh;
    EXPECT_EQ(t.H, c.h) << c.rw << "x" << c.rh;
    EXPECT_DOUBLE_EQ(t.Scale, c.scale) << c.rw << "x" << c.rh;
  }
  EXPECT_EQ(FitRenderTargetToDisplay(0, 1440, 10, 10).W, 0);
}

TEST(MatchMonitorTest, Rules) {
  const std::vector<MonitorPreference> one{{"LG", 2560, 1440}};
  EXPECT_EQ(MatchMonitorPreference({"LG", 3840, 2160}, one), 0);  // unique name
  const std::vector<MonitorPreference> twins{{"A", 1920, 1080}, {"A", 1920, 1080}};
  EXPECT_EQ(MatchMonitorPreference({"A", 1920, 1080}, twins), 0);  // exact picks the first
  const std::vector<MonitorPreference> shared{{"A", 1920, 1080}, {"B", 1920, 1080}};
  EXPECT_EQ(MatchMonitorPreference({"", 1920, 1080}, shared), 0);  // first of the size
  EXPECT_EQ(MatchMonitorPreference({" B ", 0, 0}, shared), 1);     // names compared trimmed
  EXPECT_EQ(MatchMonitorPreference({"", 0, 0}, shared), -1);
  EXPECT_EQ(MatchMonitorPreference({"C", 800, 600}, shared), -1);
}

}  // namespace
}  // namespace lq::game
