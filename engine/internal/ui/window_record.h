// The window's settings as the game asked for them: what window creation
// applies (size, position, fullscreen, decoration, floating, maximized,
// mouse pass-through, title, size limits, resizing mode), the icons waiting
// to be set and whether the game handles closing. Any thread may read and
// write it.
#pragma once

#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/internal/ui/window_types.h"

namespace engine::ui {

class WindowRecord {
 public:
  bool isInitFullscreen();
  void setInitFullscreen(bool fullscreen);
  bool isInitWindowDecorated();
  void setInitWindowDecorated(bool decorated);
  // Both kInvalidPos while either is unset.
  std::pair<int64_t, int64_t> getInitWindowPositionInDIP();
  void setInitWindowPositionInDIP(int64_t x, int64_t y);
  std::pair<int64_t, int64_t> getInitWindowSizeInDIP();
  void setInitWindowSizeInDIP(int64_t width, int64_t height);
  bool isInitWindowFloating();
  void setInitWindowFloating(bool floating);
  bool isInitWindowMaximized();
  void setInitWindowMaximized(bool maximized);
  bool isInitWindowMousePassthrough();
  void setInitWindowMousePassthrough(bool enabled);
  std::string title();
  void setTitle(const std::string& title);
  WindowResizingMode resizingMode();
  void setResizingMode(WindowResizingMode mode);
  // Records the mode; false when it was already the mode.
  bool changeResizingMode(WindowResizingMode mode);

  bool hasIconImages();
  // The icons set since the last call.
  std::vector<std::shared_ptr<const NRGBAImage>> getAndResetIconImages();
  void setIconImages(std::vector<std::shared_ptr<const NRGBAImage>> images);

  bool isWindowClosingHandled();
  void setWindowClosingHandled(bool handled);

  // -1 is no limit.
  struct sizeLimits {
    int64_t minWidth = -1, minHeight = -1, maxWidth = -1, maxHeight = -1;
    friend bool operator==(const sizeLimits&, const sizeLimits&) = default;
  };
  sizeLimits getWindowSizeLimitsInDIP();
  // Records the limits; false when they were already the limits.
  bool setWindowSizeLimitsInDIP(sizeLimits limits);

 private:
  std::shared_mutex m_;
  bool initFullscreen_ = false;
  bool initWindowDecorated_ = true;
  int64_t initWindowPositionXInDIP_ = kInvalidPos;
  int64_t initWindowPositionYInDIP_ = kInvalidPos;
  int64_t initWindowWidthInDIP_ = 640;
  int64_t initWindowHeightInDIP_ = 480;
  bool initWindowFloating_ = false;
  bool initWindowMaximized_ = false;
  bool initWindowMousePassthrough_ = false;
  std::vector<std::shared_ptr<const NRGBAImage>> iconImages_;
  bool windowClosingHandled_ = false;
  sizeLimits limits_;
  std::string title_;
  WindowResizingMode windowResizingMode_ = WindowResizingModeDisabled;
};

}  // namespace engine::ui
