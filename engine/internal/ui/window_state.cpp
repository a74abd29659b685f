#include <GLFW/glfw3.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "base/fatal.h"
#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {
namespace {

UserInterface* owner(GLFWwindow* w) { return static_cast<UserInterface*>(glfwGetWindowUserPointer(w)); }

}  // namespace

// --- The initial-state record ---

const Monitor* UserInterface::getInitMonitor() {
  std::shared_lock lock(m_);
  return initMonitor_;
}

void UserInterface::setInitMonitor(const Monitor* m) {
  std::unique_lock lock(m_);
  initMonitor_ = m;
}

bool UserInterface::isInitFullscreen() {
  std::shared_lock lock(m_);
  return initFullscreen_;
}

void UserInterface::setInitFullscreen(bool fullscreen) {
  std::unique_lock lock(m_);
  initFullscreen_ = fullscreen;
}

bool UserInterface::isInitWindowDecorated() {
  std::shared_lock lock(m_);
  return initWindowDecorated_;
}

void UserInterface::setInitWindowDecorated(bool decorated) {
  std::unique_lock lock(m_);
  initWindowDecorated_ = decorated;
}

std::pair<int64_t, int64_t> UserInterface::getInitWindowPositionInDIP() {
  std::shared_lock lock(m_);
  if (initWindowPositionXInDIP_ == kInvalidPos || initWindowPositionYInDIP_ == kInvalidPos) {
    return {kInvalidPos, kInvalidPos};
  }
  return {initWindowPositionXInDIP_, initWindowPositionYInDIP_};
}

void UserInterface::setInitWindowPositionInDIP(int64_t x, int64_t y) {
  std::unique_lock lock(m_);
  initWindowPositionXInDIP_ = x;
  initWindowPositionYInDIP_ = y;
}

std::pair<int64_t, int64_t> UserInterface::getInitWindowSizeInDIP() {
  std::shared_lock lock(m_);
  return {initWindowWidthInDIP_, initWindowHeightInDIP_};
}

void UserInterface::setInitWindowSizeInDIP(int64_t width, int64_t height) {
  std::unique_lock lock(m_);
  initWindowWidthInDIP_ = width;
  initWindowHeightInDIP_ = height;
}

bool UserInterface::isInitWindowFloating() {
  std::shared_lock lock(m_);
  return initWindowFloating_;
}

void UserInterface::setInitWindowFloating(bool floating) {
  std::unique_lock lock(m_);
  initWindowFloating_ = floating;
}

bool UserInterface::isInitWindowMaximized() {
  std::shared_lock lock(m_);
  return initWindowMaximized_;
}

void UserInterface::setInitWindowMaximized(bool maximized) {
  std::unique_lock lock(m_);
  initWindowMaximized_ = maximized;
}

bool UserInterface::isInitWindowMousePassthrough() {
  std::shared_lock lock(m_);
  return initWindowMousePassthrough_;
}

void UserInterface::setInitWindowMousePassthrough(bool enabled) {
  std::unique_lock lock(m_);
  initWindowMousePassthrough_ = enabled;
}

std::vector<std::shared_ptr<const NRGBAImage>> UserInterface::getAndResetIconImages() {
  std::unique_lock lock(m_);
  return std::exchange(iconImages_, {});
}

void UserInterface::setIconImages(std::vector<std::shared_ptr<const NRGBAImage>> images) {
  std::unique_lock lock(m_);
  iconImages_ = std::move(images);
}

bool UserInterface::isWindowClosingHandled() {
  std::shared_lock lock(m_);
  return windowClosingHandled_;
}

void UserInterface::setWindowClosingHandled(bool handled) {
  {
    std::unique_lock lock(m_);
    windowClosingHandled_ = handled;
  }
  changeWindow([] {}, [&] { return setDocumentEdited(handled); });
}

UserInterface::sizeLimits UserInterface::getWindowSizeLimitsInDIP() {
  std::shared_lock lock(m_);
  return limits_;
}

bool UserInterface::setWindowSizeLimitsInDIP(sizeLimits limits) {
  std::unique_lock lock(m_);
  if (limits == limits_) return false;
  limits_ = limits;
  return true;
}

bool UserInterface::onMainThreadWhileRunning(const std::function<void()>& f) {
  bool ran = false;
  auto task = [&] {
    if (terminated_.load()) return;
    f();
    ran = true;
  };
  mainThread_->Call(task);
  return ran;
}

// --- Creation ---

base::Status UserInterface::createWindow() {
  if (window_ != nullptr) base::Fatal("ui: u.window must not exist at createWindow");
  const Monitor* monitor = getInitMonitor();
  auto [w, h] = getInitWindowSizeInDIP();

  GLFWwindow* window = glfwCreateWindow(static_cast<int>(w), static_cast<int>(h), "", nullptr, nullptr);
  if (base::Status s = takeGLFWError(); !s) return s;
  if (window == nullptr) return base::Fail("ui: the window could not be created");
  window_ = window;
  glfwSetWindowUserPointer(window_, this);
  glfwSetFramebufferSizeCallback(window_, [](GLFWwindow* w, int width, int height) {
    owner(w)->onFramebufferSize(width, height);
  });
  if (base::Status s = takeGLFWError(); !s) return s;
  running_.store(true);

  // An unset position ends at the monitor's corner; the window always fits.
  auto [x, y] = getInitWindowPositionInDIP();
  auto [mw, mh] = monitor->Size();
  x = std::max<int64_t>(std::min(x, mw - w), 0);
  y = std::max<int64_t>(std::min(y, mh - h), 0);
  if (base::Status s = setWindowPositionInDIP(x, y, monitor); !s) return s;
  if (base::Status s = setWindowSizeInDIP(w, h, true); !s) return s;
  if (base::Status s = initializeWindowAfterCreation(window_); !s) return s;
  if (base::Status s = waitForFramebufferSizeCallback(nullptr); !s) return s;

  if (base::Status s = cursor_.applyToNewWindow(window_); !s) return s;
  std::string title;
  {
    std::shared_lock lock(m_);
    title = title_;
  }
  if (base::Status s = glfwCall([&] { glfwSetWindowTitle(window_, title.c_str()); }); !s) return s;
  if (base::Status s = updateWindowSizeLimits(); !s) return s;
  return setDocumentEdited(isWindowClosingHandled());
}

base::Status UserInterface::waitForFramebufferSizeCallback(const std::function<base::Status()>& action) {
  waitingForFramebufferSize_ = true;
  framebufferSizeArrived_ = false;
  struct restore {
    UserInterface* u;
    ~restore() { u->waitingForFramebufferSize_ = false; }
  } restoreOnExit{this};

  if (action) {
    if (base::Status s = action(); !s) return s;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
  while (true) {
    if (base::Status s = glfwCall(glfwPollEvents); !s) return s;
    if (framebufferSizeArrived_ || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return {};
}

base::Status UserInterface::setWindowSizeInDIP(int64_t width, int64_t height, bool resize) {
  std::tie(width, height) = adjustWindowSizeBasedOnSizeLimitsInDIP(width, height);
  base::Result<int64_t> minWidth = minimumWindowWidth();
  if (!minWidth) return std::unexpected(minWidth.error());
  width = std::max(width, *minWidth);
  if (height <= 0) height = 1;

  base::Result<const Monitor*> monitor = currentMonitor();
  if (!monitor) return std::unexpected(monitor.error());
  double scale = (*monitor)->DeviceScaleFactor();
  if (width == origWindowWidthInDIP_ && height == origWindowHeightInDIP_ && scale == lastDeviceScaleFactor_) {
    return {};
  }
  lastDeviceScaleFactor_ = scale;
  origWindowWidthInDIP_ = width;
  origWindowHeightInDIP_ = height;

  base::Result<bool> fullscreen = isFullscreen();
  if (!fullscreen) return std::unexpected(fullscreen.error());
  // While fullscreen the size is only remembered, for when it ends.
  if (!*fullscreen && resize) {
    int cw = 0, ch = 0;
    if (base::Status s = glfwCall([&] { glfwGetWindowSize(window_, &cw, &ch); }); !s) return s;
    if (cw != width || ch != height) {
      auto setSize = [&]() -> base::Status {
        return glfwCall([&] { glfwSetWindowSize(window_, static_cast<int>(width), static_cast<int>(height)); });
      };
      if (base::Status s = waitForFramebufferSizeCallback(setSize); !s) return s;
    }
  }
  return updateWindowSizeLimits();
}

std::pair<int64_t, int64_t> UserInterface::adjustWindowSizeBasedOnSizeLimitsInDIP(int64_t width, int64_t height) {
  sizeLimits l = getWindowSizeLimitsInDIP();
  if (l.minWidth >= 0 && width < l.minWidth) width = l.minWidth;
  if (l.minHeight >= 0 && height < l.minHeight) height = l.minHeight;
  if (l.maxWidth >= 0 && width > l.maxWidth) width = l.maxWidth;
  if (l.maxHeight >= 0 && height > l.maxHeight) height = l.maxHeight;
  return {width, height};
}

base::Status UserInterface::updateWindowSizeLimits() {
  if (base::Result<const Monitor*> m = currentMonitor(); !m) return std::unexpected(m.error());
  sizeLimits l = getWindowSizeLimitsInDIP();
  if (l.minWidth < 0) {
    base::Result<int64_t> minWidth = minimumWindowWidth();
    if (!minWidth) return std::unexpected(minWidth.error());
    l.minWidth = *minWidth;
  }
  auto limit = [](int64_t v) { return v < 0 ? GLFW_DONT_CARE : static_cast<int>(v); };
  auto setLimits = [&] {
    glfwSetWindowSizeLimits(window_, limit(l.minWidth), limit(l.minHeight), limit(l.maxWidth), limit(l.maxHeight));
  };
  if (base::Status s = glfwCall(setLimits); !s) return s;
  WindowResizingMode mode;
  {
    std::shared_lock lock(m_);
    mode = windowResizingMode_;
  }
  return setWindowResizingModeForOS(mode);
}

base::Result<int64_t> UserInterface::minimumWindowWidth() {
  // Asked so that a failing window layer is noticed; every window here may
  // be one pixel wide, decorated or not.
  glfwGetWindowAttrib(window_, GLFW_DECORATED);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  return 1;
}

// --- Callbacks ---

base::Status UserInterface::registerWindowCloseCallback() {
  return glfwCall([&] { glfwSetWindowCloseCallback(window_, [](GLFWwindow* w) { owner(w)->onClose(); }); });
}

void UserInterface::onClose() {
  input_.recordWindowClosing();
  if (!isWindowClosingHandled()) return;
  // The game decides: the window stays open and in front.
  auto keepOpen = [&] {
    glfwFocusWindow(window_);
    glfwSetWindowShouldClose(window_, GLFW_FALSE);
  };
  if (base::Status s = glfwCall(keepOpen); !s) setError(s.error());
}

base::Status UserInterface::registerWindowContentScaleCallback() {
  return glfwCall([&] {
    glfwSetWindowContentScaleCallback(window_, [](GLFWwindow* w, float sx, float) { owner(w)->onContentScale(sx); });
  });
}

void UserInterface::onContentScale(float sx) {
  invalidateCurrentMonitorCache();
  if (sx > 0 && std::isfinite(sx)) cachedDeviceScale_ = sx;
}

base::Status UserInterface::registerWindowFramebufferSizeCallback() {
  // The window layer's callback is installed with the window, for the waits
  // of window creation; from now on sizes outside a wait are followed too.
  framebufferSizeFollowed_ = true;
  return {};
}

void UserInterface::onFramebufferSize(int width, int height) {
  // During a wait the new size only ends the wait.
  if (waitingForFramebufferSize_) {
    framebufferSizeArrived_ = true;
    return;
  }
  if (!framebufferSizeFollowed_) return;
  auto follow = [&]() -> base::Status {
    base::Result<bool> fullscreen = isFullscreen();
    if (!fullscreen) return std::unexpected(fullscreen.error());
    if (*fullscreen) return {};
    int iconified = glfwGetWindowAttrib(window_, GLFW_ICONIFIED);
    if (base::Status s = takeGLFWError(); !s) return s;
    if (iconified == GLFW_TRUE) return {};
    double scale = cachedDeviceScale_;
    if (scale <= 0) {
      base::Result<const Monitor*> m = currentMonitor();
      if (!m) return std::unexpected(m.error());
      scale = (*m)->DeviceScaleFactor();
    }
    // The user resized the window: only the remembered size and the limits
    // follow.
    return setWindowSizeInDIP(static_cast<int64_t>(width / scale), static_cast<int64_t>(height / scale), false);
  };
  if (base::Status s = follow(); !s) setError(s.error());
}

base::Status UserInterface::registerWindowPosCallback() {
  // A moved window may be on another monitor now.
  return glfwCall([&] {
    glfwSetWindowPosCallback(window_, [](GLFWwindow* w, int, int) { owner(w)->invalidateCurrentMonitorCache(); });
  });
}

// --- Icons ---

base::Status UserInterface::updateIconIfNeeded() {
  {
    std::shared_lock lock(m_);
    if (iconImages_.empty()) return {};
  }
  // Icons set while fullscreen wait until it ends.
  base::Result<bool> fullscreen = false;
  auto ask = [&] { fullscreen = isFullscreen(); };
  mainThread_->Call(ask);
  if (!fullscreen) return std::unexpected(fullscreen.error());
  if (*fullscreen) return {};

  std::vector<std::shared_ptr<const NRGBAImage>> images = getAndResetIconImages();
  if (images.empty()) return {};
  if (std::optional<base::Error> err = error()) return std::unexpected(*err);

  std::vector<GLFWimage> icons;
  icons.reserve(images.size());
  for (const auto& img : images) {
    icons.push_back(GLFWimage{static_cast<int>(img->width), static_cast<int>(img->height),
                              const_cast<unsigned char*>(img->pix.data())});
  }
  base::Status result;
  auto setIcon = [&] {
    result = glfwCall([&] { glfwSetWindowIcon(window_, static_cast<int>(icons.size()), icons.data()); });
  };
  mainThread_->Call(setIcon);
  return result;
}

}  // namespace engine::ui
