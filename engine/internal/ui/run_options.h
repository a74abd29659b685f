// How a run is set up: the engine side of the public run options.
#pragma once

#include <string>

#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/ui/graphics_library.h"

namespace engine::ui {

struct RunOptions {
  ui::GraphicsLibrary GraphicsLibrary = GraphicsLibraryAuto;
  bool InitUnfocused = false;
  bool ScreenTransparent = false;
  bool SkipTaskbar = false;
  bool SingleThread = false;
  bool DisableHiDPI = false;
  graphicsdriver::ColorSpace ColorSpace = 0;
  bool HDR = false;
  bool ApplePressAndHoldEnabled = false;
  std::string X11ClassName;
  std::string X11InstanceName;
};

}  // namespace engine::ui
