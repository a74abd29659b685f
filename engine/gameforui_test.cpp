#include "engine/detail/gameforui.h"
#include "engine/detail/run_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/internal/ui/image.h"
#include "engine/run.h"

namespace engine {
namespace {

// Images are made without a window: nothing here reaches the GPU.
class GameForUITest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("ENGINE_HEADLESS", "1", 0); }
};

class PlainGame : public Game {
 public:
  base::Status Update() override { return {}; }
  void Draw(Image*) override {}
  std::pair<int64_t, int64_t> Layout(int64_t w, int64_t h) override {
    lastOutside = {w, h};
    return {w / 2, h / 2};
  }
  std::pair<int64_t, int64_t> lastOutside;
};

class ReservingGame final : public PlainGame, public OffscreenCapacityProvider {
 public:
  std::pair<int64_t, int64_t> OffscreenCapacity() override { return capacity; }
  std::pair<int64_t, int64_t> capacity{1920, 1080};
};

class FractionalGame final : public PlainGame, public LayoutFer {
 public:
  std::pair<double, double> LayoutF(double, double) override { return {319.5, 240.25}; }
};

TEST_F(GameForUITest, WithoutCapacityEachLayoutSizeGetsItsOwnRoot) {
  PlainGame game;
  gameForUI g(game, false);
  g.NewOffscreenImage(320, 240);
  EXPECT_EQ(g.offscreenRoot()->Size(), (std::pair<int64_t, int64_t>{320, 240}));
  g.NewOffscreenImage(640, 480);
  EXPECT_EQ(g.offscreenRoot()->Size(), (std::pair<int64_t, int64_t>{640, 480}));
  g.NewOffscreenImage(320, 240);
  EXPECT_EQ(g.offscreenRoot()->Size(), (std::pair<int64_t, int64_t>{320, 240}));
  EXPECT_EQ(g.offscreen()->Size(), (std::pair<int64_t, int64_t>{320, 240}));
  EXPECT_FALSE(g.OffscreenCapacityChanged());
}

TEST_F(GameForUITest, CapacityKeepsOneRootThatOnlyGrows) {
  ReservingGame game;
  gameForUI g(game, false);
  ui::Image* engineImage = g.NewOffscreenImage(320, 240);
  Image* root = g.offscreenRoot();
  EXPECT_EQ(root->Size(), (std::pair<int64_t, int64_t>{1920, 1080}));
  EXPECT_EQ(engineImage->width(), 1920);  // the frame gets the whole root

  EXPECT_EQ(g.NewOffscreenImage(640, 480), engineImage);
  EXPECT_EQ(g.offscreenRoot(), root);
  EXPECT_EQ(g.offscreen()->Bounds(), image::Rect(0, 0, 640, 480));
  EXPECT_FALSE(g.OffscreenCapacityChanged());

  game.capacity = {2560, 1440};
  EXPECT_TRUE(g.OffscreenCapacityChanged());
  g.NewOffscreenImage(640, 480);
  EXPECT_EQ(g.offscreenRoot()->Size(), (std::pair<int64_t, int64_t>{2560, 1440}));

  game.capacity = {800, 600};  // shrinking keeps the root
  EXPECT_FALSE(g.OffscreenCapacityChanged());
  g.NewOffscreenImage(640, 480);
  EXPECT_EQ(g.offscreenRoot()->Size(), (std::pair<int64_t, int64_t>{2560, 1440}));

  g.NewOffscreenImage(3000, 100);  // a layout beyond the capacity grows it
  EXPECT_EQ(g.offscreenRoot()->Size(), (std::pair<int64_t, int64_t>{3000, 1440}));
}

TEST_F(GameForUITest, LayoutRules) {
  PlainGame plain;
  gameForUI g(plain, false);
  EXPECT_EQ(g.Layout(0.5, 801.9), (std::pair<double, double>{0, 400}));
  EXPECT_EQ(plain.lastOutside, (std::pair<int64_t, int64_t>{1, 801}));

  FractionalGame fractional;
  gameForUI f(fractional, false);
  EXPECT_EQ(f.Layout(1000, 1000), (std::pair<double, double>{319.5, 240.25}));
}

TEST(FinalScreenOptionsTest, FractionalScalesFilterLinearly) {
  struct Case {
    double scale;
    Filter filter;
  };
  for (const Case& c : {Case{2, FilterNearest}, Case{2.5, FilterLinear}, Case{1, FilterNearest}}) {
    GeoM m;
    m.Scale(c.scale, c.scale);
    m.Translate(0, 50);
    DrawImageOptions o;
    setFinalScreenDrawOptions(o, m);
    EXPECT_EQ(o.Filter, c.filter) << c.scale;
    EXPECT_EQ(o.GeoM.Element(1, 2), 50);
  }
}

TEST(RunOptionsTest, DefaultsAndNames) {
  ui::RunOptions none = toUIRunOptions(nullptr);
  EXPECT_EQ(none.ColorSpace, 2);
  EXPECT_EQ(none.X11ClassName, "Engine-Application");
  EXPECT_EQ(none.X11InstanceName, "engine-application");

  RunGameOptions o;
  o.SingleThread = true;
  ui::RunOptions u = toUIRunOptions(&o);
  EXPECT_EQ(o.X11ClassName, "Engine-Application");  // written back
  EXPECT_EQ(o.X11InstanceName, "engine-application");
  EXPECT_TRUE(u.SingleThread);
  EXPECT_EQ(u.ColorSpace, 2);
  for (int cs : {1, 3, 4}) {
    o.ColorSpace = cs;
    EXPECT_EQ(toUIRunOptions(&o).ColorSpace, cs);
  }
}

TEST(PSOCacheBuilderTest, OnlyTheExactCommandLine) {
  const char* three[] = {"game", "--engine-pso-cache-builder", "manifest"};
  const char* five[] = {"game", "--engine-pso-cache-builder", "manifest", "archive", "extra"};
  const char* four[] = {"game", "--engine-pso-cache-builder", "manifest", "archive"};
  const char* other[] = {"game", "--something", "manifest", "archive"};
  EXPECT_EQ(HandlePSOCacheBuilderInvocation(3, three), (std::pair<bool, int>{false, 0}));
  EXPECT_EQ(HandlePSOCacheBuilderInvocation(5, five), (std::pair<bool, int>{false, 0}));
  EXPECT_EQ(HandlePSOCacheBuilderInvocation(4, other), (std::pair<bool, int>{false, 0}));
  // No Metal here: the builder can only fail.
  EXPECT_EQ(HandlePSOCacheBuilderInvocation(4, four), (std::pair<bool, int>{true, 1}));
}

}  // namespace
}  // namespace engine
