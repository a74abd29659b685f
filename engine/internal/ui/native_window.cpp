#include "engine/internal/ui/native_window.h"

#include <GLFW/glfw3.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "base/fatal.h"
#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {
namespace {

UserInterface& uiOf(GLFWwindow* w) { return *static_cast<UserInterface*>(glfwGetWindowUserPointer(w)); }
NativeWindow* owner(GLFWwindow* w) { return &uiOf(w).Native(); }

}  // namespace

void NativeWindow::setWindowClosingHandled(bool handled) {
  record_.setWindowClosingHandled(handled);
  ui_.changeWindow([] {}, [&] { return setDocumentEdited(handled); });
}

// --- Creation ---

base::Status NativeWindow::setCreationHints(const RunOptions& options) {
  setApplePressAndHoldEnabled(options.ApplePressAndHoldEnabled);

  glfwWindowHint(GLFW_AUTO_ICONIFY, GLFW_FALSE);
  // Hidden until the first frame update has run.
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  glfwWindowHintString(GLFW_X11_CLASS_NAME, options.X11ClassName.c_str());
  glfwWindowHintString(GLFW_X11_INSTANCE_NAME, options.X11InstanceName.c_str());
  glfwWindowHint(GLFW_TRANSPARENT_FRAMEBUFFER, options.ScreenTransparent ? GLFW_TRUE : GLFW_FALSE);
  return takeGLFWError();
}

base::Status NativeWindow::create(const RunOptions& options) {
  WindowResizingMode resizingMode = record_.resizingMode();
  glfwWindowHint(GLFW_RESIZABLE, resizingMode == WindowResizingModeEnabled ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_FLOATING, record_.isInitWindowFloating() ? GLFW_TRUE : GLFW_FALSE);
  initUnfocused_ = options.InitUnfocused;
  glfwWindowHint(GLFW_FOCUS_ON_SHOW, options.InitUnfocused ? GLFW_FALSE : GLFW_TRUE);
#ifdef GLFW_MOUSE_PASSTHROUGH
  glfwWindowHint(GLFW_MOUSE_PASSTHROUGH, record_.isInitWindowMousePassthrough() ? GLFW_TRUE : GLFW_FALSE);
#endif
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland != nullptr && *wayland != '\0') {
    glfwWindowHint(GLFW_VISIBLE, GLFW_TRUE);
  }
  if (base::Status s = takeGLFWError(); !s) return s;

  if (base::Status s = createWindow(); !s) return s;
  if (record_.isInitWindowMaximized()) {
    if (base::Status s = glfwCall([&] { glfwMaximizeWindow(window_); }); !s) return s;
  }
  return setWindowResizingModeForOS(resizingMode);
}

base::Status NativeWindow::registerCallbacks() {
  for (auto reg : {&NativeWindow::registerWindowCloseCallback, &NativeWindow::registerWindowContentScaleCallback,
                   &NativeWindow::registerWindowFramebufferSizeCallback, &NativeWindow::registerWindowPosCallback}) {
    if (base::Status s = (this->*reg)(); !s) return s;
  }
  return {};
}

base::Status NativeWindow::finishFirstFrame() {
  if (record_.isInitFullscreen()) {
    if (base::Status s = setFullscreen(true); !s) return s;
    record_.setInitFullscreen(false);
  }
  if (!darwinInitDone_) {
    darwinInitDone_ = true;
    bool decorated = record_.isInitWindowDecorated();
    if (base::Status s = glfwCall([&] { glfwSetWindowAttrib(window_, GLFW_DECORATED, decorated); }); !s) return s;
  }
  if (!showWindowDone_) {
    showWindowDone_ = true;
    auto show = [&] {
      glfwShowWindow(window_);
      if (!initUnfocused_) glfwFocusWindow(window_);
    };
    if (base::Status s = glfwCall(show); !s) return s;
  }
  return {};
}

base::Status NativeWindow::createWindow() {
  if (window_ != nullptr) base::Fatal("ui: u.window must not exist at createWindow");
  const Monitor* monitor = ui_.Monitors().initialMonitor();
  auto [w, h] = record_.getInitWindowSizeInDIP();

  GLFWwindow* window = glfwCreateWindow(static_cast<int>(w), static_cast<int>(h), "", nullptr, nullptr);
  if (base::Status s = takeGLFWError(); !s) return s;
  if (window == nullptr) return base::Fail("ui: the window could not be created");
  window_ = window;
  glfwSetWindowUserPointer(window_, &ui_);
  glfwSetFramebufferSizeCallback(
      window_, [](GLFWwindow* w, int width, int height) { owner(w)->onFramebufferSize(width, height); });
  if (base::Status s = takeGLFWError(); !s) return s;
  ui_.running_.store(true);

  // An unset position ends at the monitor's corner; the window always fits.
  auto [x, y] = record_.getInitWindowPositionInDIP();
  auto [mw, mh] = monitor->Size();
  x = std::max<int64_t>(std::min(x, mw - w), 0);
  y = std::max<int64_t>(std::min(y, mh - h), 0);
  if (base::Status s = setWindowPositionInDIP(x, y, monitor); !s) return s;
  if (base::Status s = setWindowSizeInDIP(w, h, true); !s) return s;
  if (base::Status s = initializeWindowAfterCreation(window_); !s) return s;
  if (base::Status s = waitForFramebufferSizeCallback(nullptr); !s) return s;

  if (base::Status s = ui_.Cursor().applyToNewWindow(window_); !s) return s;
  std::string title = record_.title();
  if (base::Status s = glfwCall([&] { glfwSetWindowTitle(window_, title.c_str()); }); !s) return s;
  if (base::Status s = updateWindowSizeLimits(); !s) return s;
  return setDocumentEdited(record_.isWindowClosingHandled());
}

base::Status NativeWindow::waitForFramebufferSizeCallback(const std::function<base::Status()>& action) {
  waitingForFramebufferSize_ = true;
  framebufferSizeArrived_ = false;
  struct restore {
    NativeWindow* u;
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

base::Status NativeWindow::setWindowSizeInDIP(int64_t width, int64_t height, bool resize) {
  std::tie(width, height) = adjustWindowSizeBasedOnSizeLimitsInDIP(width, height);
  base::Result<int64_t> minWidth = minimumWindowWidth();
  if (!minWidth) return std::unexpected(minWidth.error());
  width = std::max(width, *minWidth);
  if (height <= 0) height = 1;

  base::Result<const Monitor*> monitor = ui_.Monitors().current();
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

std::pair<int64_t, int64_t> NativeWindow::adjustWindowSizeBasedOnSizeLimitsInDIP(int64_t width, int64_t height) {
  WindowRecord::sizeLimits l = record_.getWindowSizeLimitsInDIP();
  if (l.minWidth >= 0 && width < l.minWidth) width = l.minWidth;
  if (l.minHeight >= 0 && height < l.minHeight) height = l.minHeight;
  if (l.maxWidth >= 0 && width > l.maxWidth) width = l.maxWidth;
  if (l.maxHeight >= 0 && height > l.maxHeight) height = l.maxHeight;
  return {width, height};
}

base::Status NativeWindow::updateWindowSizeLimits() {
  if (base::Result<const Monitor*> m = ui_.Monitors().current(); !m) return std::unexpected(m.error());
  WindowRecord::sizeLimits l = record_.getWindowSizeLimitsInDIP();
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
  return setWindowResizingModeForOS(record_.resizingMode());
}

base::Result<int64_t> NativeWindow::minimumWindowWidth() {
  // Asked so that a failing window layer is noticed; every window here may
  // be one pixel wide, decorated or not.
  glfwGetWindowAttrib(window_, GLFW_DECORATED);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  return 1;
}

// --- Callbacks ---

base::Status NativeWindow::registerWindowCloseCallback() {
  return glfwCall([&] { glfwSetWindowCloseCallback(window_, [](GLFWwindow* w) { owner(w)->onClose(); }); });
}

void NativeWindow::onClose() {
  ui_.Input().recordWindowClosing();
  if (!record_.isWindowClosingHandled()) return;
  // The game decides: the window stays open and in front.
  auto keepOpen = [&] {
    glfwFocusWindow(window_);
    glfwSetWindowShouldClose(window_, GLFW_FALSE);
  };
  if (base::Status s = glfwCall(keepOpen); !s) ui_.setError(s.error());
}

base::Status NativeWindow::registerWindowContentScaleCallback() {
  return glfwCall([&] {
    glfwSetWindowContentScaleCallback(window_, [](GLFWwindow* w, float sx, float) { owner(w)->onContentScale(sx); });
  });
}

void NativeWindow::onContentScale(float sx) { ui_.Monitors().contentScaleChanged(sx); }

base::Status NativeWindow::registerWindowFramebufferSizeCallback() {
  // The window layer's callback is installed with the window, for the waits
  // of window creation; from now on sizes outside a wait are followed too.
  framebufferSizeFollowed_ = true;
  return {};
}

void NativeWindow::onFramebufferSize(int width, int height) {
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
    double scale = ui_.Monitors().deviceScale();
    if (scale <= 0) {
      base::Result<const Monitor*> m = ui_.Monitors().current();
      if (!m) return std::unexpected(m.error());
      scale = (*m)->DeviceScaleFactor();
    }
    // The user resized the window: only the remembered size and the limits
    // follow.
    return setWindowSizeInDIP(static_cast<int64_t>(width / scale), static_cast<int64_t>(height / scale), false);
  };
  if (base::Status s = follow(); !s) ui_.setError(s.error());
}

base::Status NativeWindow::registerWindowPosCallback() {
  // A moved window may be on another monitor now.
  return glfwCall([&] {
    glfwSetWindowPosCallback(window_, [](GLFWwindow* w, int, int) { uiOf(w).Monitors().invalidateCurrent(); });
  });
}

// --- Icons ---

base::Status NativeWindow::updateIconIfNeeded() {
  if (!record_.hasIconImages()) return {};
  // Icons set while fullscreen wait until it ends.
  base::Result<bool> fullscreen = false;
  auto ask = [&] { fullscreen = isFullscreen(); };
  ui_.mainThread_->Call(ask);
  if (!fullscreen) return std::unexpected(fullscreen.error());
  if (*fullscreen) return {};

  std::vector<std::shared_ptr<const NRGBAImage>> images = record_.getAndResetIconImages();
  if (images.empty()) return {};
  if (std::optional<base::Error> err = ui_.error()) return std::unexpected(*err);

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
  ui_.mainThread_->Call(setIcon);
  return result;
}

// --- Clipboard ---

base::Status NativeWindow::SetClipboardText(const std::string& text) {
  if (!ui_.isRunning()) return base::Fail("no window");
  base::Status result = base::Fail("no window");
  ui_.onMainThreadWhileRunning([&] {
    if (window_ == nullptr) return;
    result = glfwCall([&] { glfwSetClipboardString(window_, text.c_str()); });
  });
  return result;
}

}  // namespace engine::ui
