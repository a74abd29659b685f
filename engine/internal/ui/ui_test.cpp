#include "engine/internal/ui/ui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/internal/graphicsdriver/recording/recording.h"

namespace engine::ui {
namespace {

// A driver that reserves MetalFX input and switches HDR, recording what it
// was asked.
class FeatureDriver final : public recording::Driver,
                            public graphicsdriver::MetalFXReservationProvider,
                            public graphicsdriver::Float16ImageCreator {
 public:
  explicit FeatureDriver(std::vector<std::pair<int64_t, int64_t>>* reservations) : reservations_(reservations) {}
  graphicsdriver::MetalFXResourceStats ReadMetalFXResourceStats() override { return {.Encodes = 7}; }
  void ReserveMetalFXSpatial(int64_t w, int64_t h) override { reservations_->emplace_back(w, h); }
  bool IsHDREnabled() override { return hdr_; }
  base::Result<std::unique_ptr<graphicsdriver::Image>> NewFloat16Image(int64_t, int64_t) override {
    return base::Fail("unused");
  }
  base::Status SetHDREnabled(bool enabled) override {
    hdr_ = enabled;
    return base::Fail("hdr switched");
  }

 private:
  std::vector<std::pair<int64_t, int64_t>>* reservations_;
  bool hdr_ = false;
};

using Reservations = std::vector<std::pair<int64_t, int64_t>>;

// The singleton is one per process; these steps build on each other.
TEST(UserInterfaceTest, DriverFeaturesErrorsAndStamps) {
  setenv("ENGINE_HEADLESS", "1", 1);
  UserInterface& u = UserInterface::Get();
  unsetenv("ENGINE_HEADLESS");

  // Before any driver: the fallbacks.
  EXPECT_FALSE(u.Driver().IsHDREnabled());
  EXPECT_TRUE(u.Driver().SetHDREnabled(true));
  EXPECT_FALSE(u.Driver().MetalFXSpatialAvailable());
  EXPECT_FALSE(u.Driver().IsMetalFXSpatialEnabled());
  EXPECT_FALSE(u.Driver().MPSBlurAvailable());
  EXPECT_EQ(u.Driver().GPUFrameTime(), 0);
  EXPECT_EQ(u.Driver().DrawCallStats().Draws, 0u);
  EXPECT_EQ(u.Driver().GPUName(), "");
  EXPECT_EQ(u.Driver().ReadMetalFXResourceStats().Encodes, 0u);
  EXPECT_EQ(u.Driver().graphicsLibrary(), GraphicsLibraryUnknown);

  // Reservations grow and wait for a driver; bad sizes change nothing.
  u.Driver().ReserveMetalFXSpatial(1920, 1080);
  u.Driver().ReserveMetalFXSpatial(1280, 1440);
  u.Driver().ReserveMetalFXSpatial(0, 1080);
  u.Driver().ReserveMetalFXSpatial(5'000'000'000, 10);
  Reservations seen;
  u.Driver().setGraphicsDriver(std::make_unique<FeatureDriver>(&seen));
  EXPECT_EQ(seen, (Reservations{{1920, 1440}}));
  u.Driver().ReserveMetalFXSpatial(800, 600);
  u.Driver().ReserveMetalFXSpatial(2560, 1000);
  EXPECT_EQ(seen, (Reservations{{1920, 1440}, {2560, 1440}}));

  // The features the driver offers, and only those.
  EXPECT_EQ(u.Driver().ReadMetalFXResourceStats().Encodes, 7u);
  base::Status hdr = u.Driver().SetHDREnabled(true);
  ASSERT_FALSE(hdr);
  EXPECT_EQ(hdr.error().Text(), "hdr switched");
  EXPECT_TRUE(u.Driver().IsHDREnabled());
  EXPECT_TRUE(u.Driver().MPSBlurAvailable());  // the recording driver blurs
  EXPECT_FALSE(u.Driver().MetalFXSpatialAvailable());

  // The first error stays.
  EXPECT_FALSE(u.error().has_value());
  u.setError(base::Error("first"));
  u.setError(base::Error("second"));
  ASSERT_TRUE(u.error().has_value());
  EXPECT_EQ(u.error()->Text(), "first");

  // Input stamps of tick 0 count up from 1.
  EXPECT_EQ(u.Tick(), 0);
  InputTime a = u.inputTime();
  InputTime b = u.inputTime();
  EXPECT_EQ(Tick(a), 0);
  EXPECT_EQ(Subtick(a), 1);
  EXPECT_EQ(b, a + 1);
}

TEST(HeadlessTest, AnyValueButEmptyZeroAndFalse) {
  struct Case {
    const char* value;
    bool headless;
  };
  for (const Case& c : {Case{"1", true}, Case{"TRUE", true}, Case{"yes", true}, Case{"", false}, Case{"0", false},
                        Case{"false", false}, Case{"FALSE", false}, Case{"False", false}}) {
    setenv("ENGINE_HEADLESS", c.value, 1);
    EXPECT_EQ(headlessEnabled(), c.headless) << c.value;
  }
  unsetenv("ENGINE_HEADLESS");
  EXPECT_FALSE(headlessEnabled());
}

TEST(HeadlessTest, TheOnlyMonitorIsHeadless) {
  monitors list;
  EXPECT_FALSE(list.contains(nullptr));
  EXPECT_EQ(list.monitorFromPosition(0, 0), nullptr);
  list.installHeadless();
  const Monitor* m = list.primaryMonitor();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Name(), "Headless");
  EXPECT_EQ(m->Size(), (std::pair<int64_t, int64_t>{1920, 1080}));
  EXPECT_EQ(m->DeviceScaleFactor(), 1.0);
  EXPECT_TRUE(list.contains(m));
  EXPECT_EQ(list.monitorFromPosition(1920, 1080), m);  // edges included
  EXPECT_EQ(list.monitorFromPosition(1921, 0), nullptr);
}

TEST(MonitorDeathTest, QueriesBeforeTheFirstRefresh) {
  monitors list;
  std::vector<const Monitor*> out;
  EXPECT_DEATH(list.append(out),
               "ui: \\(\\*monitors\\).update must be called before \\(\\*monitors\\).append is called");
  EXPECT_DEATH(list.primaryMonitor(),
               "ui: \\(\\*monitors\\).update must be called before \\(\\*monitors\\).primaryMonitor is called");
}

TEST(InitialWindowPositionTest, CentredWithAThirdAbove) {
  EXPECT_EQ(InitialWindowPosition(1920, 1080, 1280, 720), (std::pair<int64_t, int64_t>{320, 120}));
  EXPECT_EQ(InitialWindowPosition(1920, 1080, 2000, 1200), (std::pair<int64_t, int64_t>{-40, -40}));
}

}  // namespace
}  // namespace engine::ui
