// The connected monitors: one list for the process, refreshed when the window
// layer reports a change. Records are never changed once made; a refresh
// makes new ones, and records handed out earlier stay valid for the life of
// the process.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <GLFW/glfw3.h>

#include "base/error.h"
#include "engine/image/rectangle.h"

namespace engine::ui {

class Monitor {
 public:
  Monitor(GLFWmonitor* m, const GLFWvidmode* videoMode, int64_t id, std::string name,
          image::Rectangle boundsInGLFWPixels, double contentScale);

  const std::string& Name() const { return name_; }
  double DeviceScaleFactor() const { return contentScale_; }
  // In device-independent pixels, which are screen coordinates here.
  std::pair<int64_t, int64_t> Size() const { return {boundsInGLFWPixels_.Dx(), boundsInGLFWPixels_.Dy()}; }

  GLFWmonitor* glfwMonitor() const { return m_; }
  // Null for the headless monitor.
  const GLFWvidmode* videoMode() const { return hasVideoMode_ ? &videoMode_ : nullptr; }
  int64_t id() const { return id_; }
  const image::Rectangle& boundsInGLFWPixels() const { return boundsInGLFWPixels_; }

 private:
  GLFWmonitor* m_;
  GLFWvidmode videoMode_{};
  bool hasVideoMode_;
  int64_t id_;
  std::string name_;
  image::Rectangle boundsInGLFWPixels_;
  double contentScale_;
};

class monitors {
 public:
  // Re-reads every monitor; a failed read keeps the previous list.
  base::Status update();
  // The single "Headless" monitor, 1920 x 1080 at scale 1.
  void installHeadless();

  // Appends the monitors, primary first. Only after the first refresh.
  void append(std::vector<const Monitor*>& out);
  bool contains(const Monitor* m);
  // The first monitor, or null. Only after the first refresh.
  const Monitor* primaryMonitor();
  // The first monitor whose bounds hold the point, edges included.
  const Monitor* monitorFromPosition(int64_t x, int64_t y);

 private:
  void replace(std::vector<std::unique_ptr<const Monitor>> records);

  std::mutex mu_;
  std::vector<const Monitor*> list_;
  std::vector<std::unique_ptr<const Monitor>> made_;  // every record ever made
  std::atomic<bool> updated_{false};
};

monitors& theMonitors();

// Where a window of the given size opens on a monitor: centred horizontally,
// a third of the free height above it.
std::pair<int64_t, int64_t> InitialWindowPosition(int64_t monitorWidth, int64_t monitorHeight, int64_t width,
                                                  int64_t height);

}  // namespace engine::ui
