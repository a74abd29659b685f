// How a run is set up: the engine side of the public run options.
#pragma once

#include <string>

#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/ui/graphics_library.h"

namespace engine::ui {

struct RunOptions {
  ui::GraphicsLibrary GraphicsLibrary = GraphicsLibraryAuto;
  // The window does not take the focus when it is first shown.
  bool InitUnfocused = false;
  // The window's framebuffer is transparent and screenshots keep alpha.
  bool ScreenTransparent = false;
  bool SkipTaskbar = false;
  // Game, window and GPU work all on the calling thread.
  bool SingleThread = false;
  bool DisableHiDPI = false;
  // 0 asks for the default, Display P3 (2).
  graphicsdriver::ColorSpace ColorSpace = 0;
  bool HDR = false;
  bool ApplePressAndHoldEnabled = false;
  std::string X11ClassName;     // "Engine-Application" when empty
  std::string X11InstanceName;  // "engine-application" when empty
};

}  // namespace engine::ui
