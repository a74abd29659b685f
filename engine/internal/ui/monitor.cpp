#include "engine/internal/ui/monitor.h"

#include "base/fatal.h"
#include "engine/internal/ui/glfw.h"

namespace engine::ui {
namespace {

// A monitor's content scale; reads that give 0 are retried a few times and
// then taken as 1.
double contentScaleOf(GLFWmonitor* m) {
  for (int i = 0; i < 5; ++i) {
    float x = 0, y = 0;
    glfwGetMonitorContentScale(m, &x, &y);
    if (takeGLFWError() && x != 0) return static_cast<double>(x);
  }
  return 1.0;
}

}  // namespace

Monitor::Monitor(GLFWmonitor* m, const GLFWvidmode* videoMode, int64_t id, std::string name,
                 image::Rectangle boundsInGLFWPixels, double contentScale)
    : m_(m),
      hasVideoMode_(videoMode != nullptr),
      id_(id),
      name_(std::move(name)),
      boundsInGLFWPixels_(boundsInGLFWPixels),
      contentScale_(contentScale) {
  if (videoMode != nullptr) videoMode_ = *videoMode;
}

base::Status monitors::update() {
  int count = 0;
  GLFWmonitor** ms = glfwGetMonitors(&count);
  if (base::Status s = takeGLFWError(); !s) return s;
  std::vector<std::unique_ptr<const Monitor>> records;
  for (int i = 0; i < count; ++i) {
    int x = 0, y = 0;
    glfwGetMonitorPos(ms[i], &x, &y);
    if (base::Status s = takeGLFWError(); !s) return s;
    double scale = contentScaleOf(ms[i]);
    const GLFWvidmode* mode = glfwGetVideoMode(ms[i]);
    if (base::Status s = takeGLFWError(); !s) return s;
    const char* name = glfwGetMonitorName(ms[i]);
    if (base::Status s = takeGLFWError(); !s) return s;
    if (mode == nullptr) return base::Fail("ui: a monitor has no video mode");
    image::Rectangle bounds{{x, y}, {x + mode->width, y + mode->height}};
    records.push_back(std::make_unique<Monitor>(ms[i], mode, i, name != nullptr ? name : "", bounds, scale));
  }
  replace(std::move(records));
  return {};
}

void monitors::installHeadless() {
  std::vector<std::unique_ptr<const Monitor>> records;
  records.push_back(std::make_unique<Monitor>(nullptr, nullptr, 0, "Headless", image::Rect(0, 0, 1920, 1080), 1.0));
  replace(std::move(records));
}

void monitors::replace(std::vector<std::unique_ptr<const Monitor>> records) {
  {
    std::lock_guard lock(mu_);
    list_.clear();
    for (auto& r : records) {
      list_.push_back(r.get());
      made_.push_back(std::move(r));
    }
  }
  updated_.store(true);
}

void monitors::append(std::vector<const Monitor*>& out) {
  if (!updated_.load()) base::Fatal("ui: (*monitors).update must be called before (*monitors).append is called");
  std::lock_guard lock(mu_);
  out.insert(out.end(), list_.begin(), list_.end());
}

bool monitors::contains(const Monitor* m) {
  if (!updated_.load()) return false;
  std::lock_guard lock(mu_);
  for (const Monitor* x : list_) {
    if (x == m) return true;
  }
  return false;
}

const Monitor* monitors::primaryMonitor() {
  if (!updated_.load()) {
    base::Fatal("ui: (*monitors).update must be called before (*monitors).primaryMonitor is called");
  }
  std::lock_guard lock(mu_);
  return list_.empty() ? nullptr : list_.front();
}

const Monitor* monitors::monitorFromPosition(int64_t x, int64_t y) {
  std::lock_guard lock(mu_);
  for (const Monitor* m : list_) {
    const image::Rectangle& b = m->boundsInGLFWPixels();
    if (b.Min.X <= x && x <= b.Max.X && b.Min.Y <= y && y <= b.Max.Y) return m;
  }
  return nullptr;
}

monitors& theMonitors() {
  static monitors* list = new monitors;
  return *list;
}

std::pair<int64_t, int64_t> InitialWindowPosition(int64_t monitorWidth, int64_t monitorHeight, int64_t width,
                                                  int64_t height) {
  return {(monitorWidth - width) / 2, (monitorHeight - height) / 3};
}

}  // namespace engine::ui
