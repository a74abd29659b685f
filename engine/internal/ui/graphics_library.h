// Which GPU library the engine draws with, and the creation of its driver.
// The run options name a library or ask for an automatic choice; only the
// automatic choice consults the environment ("ENGINE_GRAPHICS_LIBRARY", else
// "LEGACY_ENGINE_GRAPHICS_LIBRARY").
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/error.h"
#include "engine/internal/graphicsdriver/graphics.h"

namespace engine::ui {

enum GraphicsLibrary : int {
  GraphicsLibraryAuto = 0,
  GraphicsLibraryUnknown = 1,
  GraphicsLibraryOpenGL = 2,
  GraphicsLibraryDirectX = 3,
  GraphicsLibraryMetal = 4,
  GraphicsLibraryPlayStation5 = 5,
};

// "Auto", "Unknown", "OpenGL", ... and "GraphicsLibrary(7)" for other values.
std::string String(GraphicsLibrary library);

using DriverPtr = std::unique_ptr<graphicsdriver::Graphics>;

struct ChosenDriver {
  DriverPtr driver;
  GraphicsLibrary library = GraphicsLibraryUnknown;
};

// Creates the driver of each library.
class graphicsDriverCreator {
 public:
  virtual ~graphicsDriverCreator() = default;
  virtual base::Result<ChosenDriver> newAuto() = 0;
  virtual base::Result<DriverPtr> newDirectX() = 0;
  virtual base::Result<DriverPtr> newMetal() = 0;
  virtual base::Result<DriverPtr> newOpenGL() = 0;
  virtual base::Result<DriverPtr> newPlayStation5() = 0;
};

// The creators of this platform. Automatic choice is OpenGL; Metal does not
// exist here and a request for it ends the run. The OpenGL driver takes no
// colour space or HDR request, and transparency reaches a driver through its
// SetTransparent once it is installed, so the creators need no options.
class graphicsDriverCreatorImpl final : public graphicsDriverCreator {
 public:
  base::Result<ChosenDriver> newAuto() override;
  base::Result<DriverPtr> newDirectX() override;
  base::Result<DriverPtr> newMetal() override;
  base::Result<DriverPtr> newOpenGL() override;
  base::Result<DriverPtr> newPlayStation5() override;
};

// Chooses the library for the request and creates its driver.
base::Result<ChosenDriver> newGraphicsDriver(graphicsDriverCreator& creator, GraphicsLibrary requested);

}  // namespace engine::ui
