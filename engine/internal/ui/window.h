// The object behind the public window functions. It holds no state of its
// own: before the window exists it reads and writes the engine's initial
// window state, while the game runs it asks the main thread to act on the
// window and waits, and after the run it does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/internal/ui/window_types.h"

namespace engine::ui {

class Monitor;
class NativeWindow;
class UserInterface;

class Window {
 public:
  virtual ~Window() = default;
  virtual bool IsClosingHandled() = 0;
  virtual bool IsDecorated() = 0;
  virtual bool IsFloating() = 0;
  virtual bool IsMaximized() = 0;
  virtual bool IsMinimized() = 0;
  virtual bool IsMousePassthrough() = 0;
  virtual void Maximize() = 0;
  virtual void Minimize() = 0;
  virtual std::pair<int64_t, int64_t> Position() = 0;
  virtual void RequestAttention() = 0;
  virtual WindowResizingMode ResizingMode() = 0;
  virtual void Restore() = 0;
  virtual void SetClosingHandled(bool handled) = 0;
  virtual void SetDecorated(bool decorated) = 0;
  virtual void SetFloating(bool floating) = 0;
  virtual void SetIcon(std::vector<std::shared_ptr<const NRGBAImage>> images) = 0;
  virtual void SetMonitor(const Monitor* monitor) = 0;
  virtual void SetMousePassthrough(bool enabled) = 0;
  virtual void SetPosition(int64_t x, int64_t y) = 0;
  virtual void SetResizingMode(WindowResizingMode mode) = 0;
  virtual void SetSize(int64_t width, int64_t height) = 0;
  virtual void SetSizeLimits(int64_t minWidth, int64_t minHeight, int64_t maxWidth, int64_t maxHeight) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual std::pair<int64_t, int64_t> Size() = 0;
  // Minimum width, minimum height, maximum width, maximum height; -1 is no
  // limit.
  struct Limits {
    int64_t minWidth, minHeight, maxWidth, maxHeight;
  };
  virtual Limits SizeLimits() = 0;
};

class glfwWindow final : public Window {
 public:
  glfwWindow(UserInterface* ui, NativeWindow* window) : ui_(ui), w_(window) {}

  bool IsClosingHandled() override;
  bool IsDecorated() override;
  bool IsFloating() override;
  bool IsMaximized() override;
  bool IsMinimized() override;
  bool IsMousePassthrough() override;
  void Maximize() override;
  void Minimize() override;
  std::pair<int64_t, int64_t> Position() override;
  void RequestAttention() override;
  WindowResizingMode ResizingMode() override;
  void Restore() override;
  void SetClosingHandled(bool handled) override;
  void SetDecorated(bool decorated) override;
  void SetFloating(bool floating) override;
  void SetIcon(std::vector<std::shared_ptr<const NRGBAImage>> images) override;
  void SetMonitor(const Monitor* monitor) override;
  void SetMousePassthrough(bool enabled) override;
  void SetPosition(int64_t x, int64_t y) override;
  void SetResizingMode(WindowResizingMode mode) override;
  void SetSize(int64_t width, int64_t height) override;
  void SetSizeLimits(int64_t minWidth, int64_t minHeight, int64_t maxWidth, int64_t maxHeight) override;
  void SetTitle(const std::string& title) override;
  std::pair<int64_t, int64_t> Size() override;
  Limits SizeLimits() override;

 private:
  UserInterface* ui_;
  NativeWindow* w_;
};

}  // namespace engine::ui
