#include "engine/internal/ui/graphics_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/internal/graphicsdriver/recording/recording.h"

namespace engine::ui {
namespace {

// Records which constructor ran; each one can be made to fail.
class FakeCreator final : public graphicsDriverCreator {
 public:
  base::Result<ChosenDriver> newAuto() override {
    called = "auto";
    if (autoWithoutDriver) return ChosenDriver{};
    return ChosenDriver{driver(), GraphicsLibraryOpenGL};
  }
  base::Result<DriverPtr> newDirectX() override { return make("directx"); }
  base::Result<DriverPtr> newMetal() override { return make("metal"); }
  base::Result<DriverPtr> newOpenGL() override { return make("opengl"); }
  base::Result<DriverPtr> newPlayStation5() override { return make("playstation5"); }

  std::string called;
  bool autoWithoutDriver = false;
  std::optional<std::string> failWith;

 private:
  static DriverPtr driver() { return std::make_unique<recording::Driver>(); }
  base::Result<DriverPtr> make(const char* name) {
    called = name;
    if (failWith) return base::Fail(*failWith);
    return driver();
  }
};

class GraphicsLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { clearEnv(); }
  void TearDown() override { clearEnv(); }
  static void clearEnv() {
    unsetenv("ENGINE_GRAPHICS_LIBRARY");
    unsetenv("LEGACY_ENGINE_GRAPHICS_LIBRARY");
  }
  FakeCreator creator;
};

TEST_F(GraphicsLibraryTest, Names) {
  EXPECT_EQ(String(GraphicsLibraryAuto), "Auto");
  EXPECT_EQ(String(GraphicsLibraryUnknown), "Unknown");
  EXPECT_EQ(String(GraphicsLibraryOpenGL), "OpenGL");
  EXPECT_EQ(String(GraphicsLibraryDirectX), "DirectX");
  EXPECT_EQ(String(GraphicsLibraryMetal), "Metal");
  EXPECT_EQ(String(GraphicsLibraryPlayStation5), "PlayStation 5");
  EXPECT_EQ(String(static_cast<GraphicsLibrary>(7)), "GraphicsLibrary(7)");
}

TEST_F(GraphicsLibraryTest, EnvironmentChoosesWhenAskedForAuto) {
  struct Case {
    const char* engine;
    const char* legacy;
    const char* called;
    GraphicsLibrary library;
  };
  for (const Case& c : {Case{nullptr, nullptr, "auto", GraphicsLibraryOpenGL},
                        Case{"auto", nullptr, "auto", GraphicsLibraryOpenGL},
                        Case{nullptr, "opengl", "opengl", GraphicsLibraryOpenGL},
                        Case{"", "opengl", "opengl", GraphicsLibraryOpenGL},
                        Case{"metal", "opengl", "metal", GraphicsLibraryMetal},
                        Case{"directx", nullptr, "directx", GraphicsLibraryDirectX},
                        Case{"playstation5", nullptr, "playstation5", GraphicsLibraryPlayStation5}}) {
    clearEnv();
    if (c.engine) setenv("ENGINE_GRAPHICS_LIBRARY", c.engine, 1);
    if (c.legacy) setenv("LEGACY_ENGINE_GRAPHICS_LIBRARY", c.legacy, 1);
    base::Result<ChosenDriver> r = newGraphicsDriver(creator, GraphicsLibraryAuto);
    ASSERT_TRUE(r.has_value()) << r.error().Text();
    EXPECT_EQ(creator.called, c.called);
    EXPECT_EQ(r->library, c.library);
    EXPECT_NE(r->driver, nullptr);
  }
}

TEST_F(GraphicsLibraryTest, UnknownEnvironmentValuesAreRefused) {
  for (const char* v : {"bogus", "Metal", "OpenGL", " opengl"}) {
    setenv("ENGINE_GRAPHICS_LIBRARY", v, 1);
    base::Result<ChosenDriver> r = newGraphicsDriver(creator, GraphicsLibraryAuto);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().Text(),
              std::string("ui: an unsupported graphics library is specified by the environment variable: ") + v);
  }
  EXPECT_EQ(creator.called, "");
}

TEST_F(GraphicsLibraryTest, AnExplicitLibraryIgnoresTheEnvironment) {
  setenv("ENGINE_GRAPHICS_LIBRARY", "bogus", 1);
  base::Result<ChosenDriver> r = newGraphicsDriver(creator, GraphicsLibraryOpenGL);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(creator.called, "opengl");
  EXPECT_EQ(r->library, GraphicsLibraryOpenGL);
}

TEST_F(GraphicsLibraryTest, UnknownRequestsAreRefused) {
  for (int v : {1, 6, -1}) {
    base::Result<ChosenDriver> r = newGraphicsDriver(creator, static_cast<GraphicsLibrary>(v));
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().Text(), "ui: an unsupported graphics library is specified: " + std::to_string(v));
  }
}

TEST_F(GraphicsLibraryTest, ConstructorFailuresPassUnchanged) {
  creator.failWith = "opengl: no context";
  base::Result<ChosenDriver> r = newGraphicsDriver(creator, GraphicsLibraryOpenGL);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().Text(), "opengl: no context");
}

TEST_F(GraphicsLibraryTest, AutoWithoutADriverFails) {
  creator.autoWithoutDriver = true;
  base::Result<ChosenDriver> r = newGraphicsDriver(creator, GraphicsLibraryAuto);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().Text(), "ui: no graphics library is available");
}

TEST_F(GraphicsLibraryTest, PlatformCreatorsRefuseOtherLibraries) {
  graphicsDriverCreatorImpl impl;
  struct Case {
    GraphicsLibrary library;
    const char* text;
  };
  for (const Case& c : {Case{GraphicsLibraryMetal, "metal: not available on this platform"},
                        Case{GraphicsLibraryDirectX, "ui: DirectX is not supported in this environment"},
                        Case{GraphicsLibraryPlayStation5, "ui: PlayStation 5 is not supported in this environment"}}) {
    base::Result<ChosenDriver> r = newGraphicsDriver(impl, c.library);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().Text(), c.text);
  }
  setenv("ENGINE_GRAPHICS_LIBRARY", "metal", 1);
  base::Result<ChosenDriver> r = newGraphicsDriver(impl, GraphicsLibraryAuto);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().Text(), "metal: not available on this platform");
}

}  // namespace
}  // namespace engine::ui
