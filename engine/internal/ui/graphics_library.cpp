#include "engine/internal/ui/graphics_library.h"

#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "engine/internal/graphicsdriver/opengl/graphics.h"

namespace engine::ui {
namespace {

std::string_view envGraphicsLibrary() {
  for (const char* name : {"ENGINE_GRAPHICS_LIBRARY", "LEGACY_ENGINE_GRAPHICS_LIBRARY"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return v;
  }
  return {};
}

base::Result<GraphicsLibrary> libraryFromEnvironment() {
  std::string_view v = envGraphicsLibrary();
  if (v.empty() || v == "auto") return GraphicsLibraryAuto;
  if (v == "metal") return GraphicsLibraryMetal;
  if (v == "opengl") return GraphicsLibraryOpenGL;
  if (v == "directx") return GraphicsLibraryDirectX;
  if (v == "playstation5") return GraphicsLibraryPlayStation5;
  return base::Failf("ui: an unsupported graphics library is specified by the environment variable: {}", v);
}

base::Result<ChosenDriver> chosen(base::Result<DriverPtr> driver, GraphicsLibrary library) {
  if (!driver) return std::unexpected(driver.error());
  return ChosenDriver{std::move(*driver), library};
}

}  // namespace

std::string String(GraphicsLibrary library) {
  switch (library) {
    case GraphicsLibraryAuto:
      return "Auto";
    case GraphicsLibraryUnknown:
      return "Unknown";
    case GraphicsLibraryOpenGL:
      return "OpenGL";
    case GraphicsLibraryDirectX:
      return "DirectX";
    case GraphicsLibraryMetal:
      return "Metal";
    case GraphicsLibraryPlayStation5:
      return "PlayStation 5";
  }
  return fmt::format("GraphicsLibrary({})", static_cast<int>(library));
}

base::Result<ChosenDriver> newGraphicsDriver(graphicsDriverCreator& creator, GraphicsLibrary requested) {
  GraphicsLibrary library = requested;
  if (library == GraphicsLibraryAuto) {
    base::Result<GraphicsLibrary> fromEnv = libraryFromEnvironment();
    if (!fromEnv) return std::unexpected(fromEnv.error());
    library = *fromEnv;
  }
  switch (library) {
    case GraphicsLibraryAuto: {
      base::Result<ChosenDriver> c = creator.newAuto();
      if (c && c->driver == nullptr) return base::Fail("ui: no graphics library is available");
      return c;
    }
    case GraphicsLibraryOpenGL:
      return chosen(creator.newOpenGL(), library);
    case GraphicsLibraryDirectX:
      return chosen(creator.newDirectX(), library);
    case GraphicsLibraryMetal:
      return chosen(creator.newMetal(), library);
    case GraphicsLibraryPlayStation5:
      return chosen(creator.newPlayStation5(), library);
    default:
      return base::Failf("ui: an unsupported graphics library is specified: {}", static_cast<int>(library));
  }
}

base::Result<ChosenDriver> graphicsDriverCreatorImpl::newAuto() {
  return chosen(newOpenGL(), GraphicsLibraryOpenGL);
}

base::Result<DriverPtr> graphicsDriverCreatorImpl::newDirectX() {
  return base::Fail("ui: DirectX is not supported in this environment");
}

base::Result<DriverPtr> graphicsDriverCreatorImpl::newMetal() {
  return base::Fail("metal: not available on this platform");
}

base::Result<DriverPtr> graphicsDriverCreatorImpl::newOpenGL() {
  auto g = opengl::NewGraphics();
  if (!g) return std::unexpected(g.error());
  return DriverPtr(std::move(*g));
}

base::Result<DriverPtr> graphicsDriverCreatorImpl::newPlayStation5() {
  return base::Fail("ui: PlayStation 5 is not supported in this environment");
}

}  // namespace engine::ui
