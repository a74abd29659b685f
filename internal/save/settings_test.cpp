#include "internal/save/settings.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace lq::save {
namespace {

TEST(SettingsTest, LegacyWindowSizeClampsAndTruncates) {
  using Size = std::pair<std::int64_t, std::int64_t>;
  EXPECT_EQ(legacyWindowSize(0.25), (Size{960, 540}));
  EXPECT_EQ(legacyWindowSize(4.0), (Size{5760, 3240}));
  EXPECT_EQ(legacyWindowSize(1.1), (Size{2112, 1188}));
  EXPECT_EQ(legacyWindowSize(std::numeric_limits<double>::infinity()), (Size{5760, 3240}));
  EXPECT_EQ(legacyWindowSize(std::nan("")), (Size{1920, 1080}));
}

TEST(SettingsTest, UiScaleAndRenderScaleSnap) {
  const std::pair<std::int64_t, std::int64_t> ui[] = {{112, 100}, {113, 125}, {137, 125}, {138, 150},
                                                      {0, 100},   {-5, 100},  {1000, 150}, {1, 100}};
  for (auto [in, want] : ui) EXPECT_EQ(normalizeUIScale(in), want) << in;
  const std::pair<double, double> render[] = {{1.74, 1.5}, {1.75, 2.0}, {1.2, 1.0}, {1.25, 1.5}, {0, 1.0}};
  for (auto [in, want] : render) EXPECT_EQ(snapRenderScale(in), want) << in;
}

TEST(SettingsTest, MonitorEntryIsAddedOnceForThePreferredMonitor) {
  Settings s;
  s.FullscreenWidth = 2560;
  s.FullscreenHeight = 1440;
  s.MonitorName = " Main ";
  migrateMonitorFullscreenTargets(s);
  migrateMonitorFullscreenTargets(s);
  ASSERT_EQ(s.MonitorFullscreenTargets.size(), 1u);
  EXPECT_EQ(s.MonitorFullscreenTargets[0], (MonitorFullscreenTarget{"Main", 0, 0, 2560, 1440}));

  Settings nameless;
  nameless.FullscreenWidth = 2560;
  nameless.FullscreenHeight = 1440;
  migrateMonitorFullscreenTargets(nameless);  // no preferred monitor: nothing to remember
  EXPECT_TRUE(nameless.MonitorFullscreenTargets.empty());
}

TEST(SettingsTest, DuplicateEntriesAnswerWithTheFirst) {
  std::vector<MonitorFullscreenTarget> targets = {{"A", 1, 1, 10, 10}, {" A", 1, 1, 20, 20}};
  const MonitorFullscreenTarget* t = findMonitorFullscreenTarget(targets, "A ", 1, 1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->FullscreenWidth, 10);
  EXPECT_EQ(findMonitorFullscreenTarget(targets, "a", 1, 1), nullptr);
}

}  // namespace
}  // namespace lq::save
