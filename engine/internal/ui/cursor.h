// The system cursor over the window: its mode (visible, hidden, captured),
// its standard shape and custom cursor images. Before the window exists the
// mode is recorded for window creation to apply; while running the window
// layer is changed on the main thread; after the run nothing changes.
// Custom images are made once per picture and hotspot and kept, up to a
// limit, for the life of the window.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <shared_mutex>

#include "base/error.h"
#include "engine/internal/ui/window_types.h"

struct GLFWwindow;
struct GLFWcursor;

namespace engine::ui {

class UserInterface;

class CursorControl {
 public:
  explicit CursorControl(UserInterface& ui) : ui_(ui) {}

  CursorMode GetCursorMode();
  void SetCursorMode(CursorMode mode);
  CursorShape GetCursorShape();
  void SetCursorShape(CursorShape shape);
  // Shows a custom cursor image, or the standard shape again for null.
  bool SetCursorImage(const NRGBAImage* image, int64_t hotspotX, int64_t hotspotY);

  // The window layer's standard cursors; at start-up, on the main thread.
  base::Status createStandardCursors();
  // Applies the recorded mode and shape to a new window; main thread.
  base::Status applyToNewWindow(GLFWwindow* window);
  // Shows the standard shape again and frees every custom cursor; main
  // thread, before the window layer ends.
  void release(GLFWwindow* window);

 private:
  CursorMode getInitCursorMode();
  void setInitCursorMode(CursorMode mode);
  CursorShape setCursorShape(CursorShape shape);
  GLFWcursor* platformCursor();
  void destroyCustomCursors();

  UserInterface& ui_;

  // Recorded mode and shape, under m_.
  std::shared_mutex m_;
  CursorMode initCursorMode_ = CursorModeVisible;
  CursorShape cursorShape_ = CursorShapeDefault;

  // Main thread only.
  std::array<GLFWcursor*, kCursorShapeCount> standardCursors_{};
  GLFWcursor* customCursor_ = nullptr;
  struct customCursorKey {
    std::array<uint8_t, 32> digest{};  // SHA-256 of the pixels
    int64_t width = 0, height = 0, hotspotX = 0, hotspotY = 0;
    auto operator<=>(const customCursorKey&) const = default;
  };
  std::unique_ptr<std::map<customCursorKey, GLFWcursor*>> customCursors_;
};

}  // namespace engine::ui
