#include <GLFW/glfw3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/internal/graphicsdriver/opengl/graphics.h"
#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {
namespace {

// The singleton that the monitor callback reports to; GLFW's monitor
// callback carries no user pointer.
UserInterface* monitorCallbackTarget = nullptr;

}  // namespace

bool headlessEnabled() {
  const char* v = std::getenv("ENGINE_HEADLESS");
  if (v == nullptr) return false;
  std::string s(v);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return !(s.empty() || s == "0" || s == "false");
}

base::Status UserInterface::init() {
  if (headlessEnabled()) {
    theMonitors().installHeadless();
    setInitMonitor(theMonitors().primaryMonitor());
    return {};
  }
  if (base::Status s = initializePlatform(); !s) return s;
  if (base::Status s = initializeGLFW(); !s) return s;

  monitorCallbackTarget = this;
  glfwSetMonitorCallback([](GLFWmonitor*, int) {
    UserInterface* u = monitorCallbackTarget;
    if (base::Status s = theMonitors().update(); !s) {
      u->setError(s.error());
      return;
    }
    u->invalidateWindowDisplayState();
  });
  return takeGLFWError();
}

base::Status UserInterface::initializeGLFW() {
  // Hats are read as hats; as extra buttons they would shift the numbers of
  // the buttons after them and be counted twice.
  glfwInitHint(GLFW_JOYSTICK_HAT_BUTTONS, GLFW_FALSE);
  glfwInit();
  if (base::Status s = takeGLFWError(); !s) return s;
  if (base::Status s = theMonitors().update(); !s) return s;

  base::Result<const Monitor*> m = initialMonitorByOS();
  if (!m) return std::unexpected(m.error());
  const Monitor* monitor = *m != nullptr ? *m : theMonitors().primaryMonitor();
  if (monitor == nullptr) return base::Fail("ui: no monitor was found at initializeGLFW");
  setInitMonitor(monitor);

  return cursor_.createStandardCursors();
}

base::Status UserInterface::initOnMainThread(const RunOptions& options) {
  setApplePressAndHoldEnabled(options.ApplePressAndHoldEnabled);

  glfwWindowHint(GLFW_AUTO_ICONIFY, GLFW_FALSE);
  // Hidden until the first frame update has run.
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  glfwWindowHintString(GLFW_X11_CLASS_NAME, options.X11ClassName.c_str());
  glfwWindowHintString(GLFW_X11_INSTANCE_NAME, options.X11InstanceName.c_str());
  glfwWindowHint(GLFW_TRANSPARENT_FRAMEBUFFER, options.ScreenTransparent ? GLFW_TRUE : GLFW_FALSE);
  if (base::Status s = takeGLFWError(); !s) return s;

  graphicsDriverCreatorImpl creator;
  base::Result<ChosenDriver> chosen = newGraphicsDriver(creator, options.GraphicsLibrary);
  if (!chosen) return std::unexpected(chosen.error());
  driver_.setGraphicsDriver(std::move(chosen->driver));
  driver_.setGraphicsLibrary(chosen->library);
  driver_.graphicsDriver()->SetTransparent(options.ScreenTransparent);

  WindowResizingMode resizingMode;
  {
    std::shared_lock lock(m_);
    resizingMode = windowResizingMode_;
  }
  glfwWindowHint(GLFW_RESIZABLE, resizingMode == WindowResizingModeEnabled ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_FLOATING, isInitWindowFloating() ? GLFW_TRUE : GLFW_FALSE);
  initUnfocused_ = options.InitUnfocused;
  glfwWindowHint(GLFW_FOCUS_ON_SHOW, options.InitUnfocused ? GLFW_FALSE : GLFW_TRUE);
#ifdef GLFW_MOUSE_PASSTHROUGH
  glfwWindowHint(GLFW_MOUSE_PASSTHROUGH, isInitWindowMousePassthrough() ? GLFW_TRUE : GLFW_FALSE);
#endif
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland != nullptr && *wayland != '\0') {
    glfwWindowHint(GLFW_VISIBLE, GLFW_TRUE);
  }
  if (base::Status s = takeGLFWError(); !s) return s;

  if (base::Status s = createWindow(); !s) return s;
  if (isInitWindowMaximized()) {
    if (base::Status s = glfwCall([&] { glfwMaximizeWindow(window_); }); !s) return s;
  }
  if (base::Status s = setWindowResizingModeForOS(resizingMode); !s) return s;

  // The OpenGL driver draws with the window's context.
  if (auto* gl = dynamic_cast<opengl::Graphics*>(driver_.graphicsDriver())) gl->SetGLFWWindow(window_);

  for (auto reg : {&UserInterface::registerWindowCloseCallback, &UserInterface::registerWindowContentScaleCallback,
                   &UserInterface::registerWindowFramebufferSizeCallback}) {
    if (base::Status s = (this->*reg)(); !s) return s;
  }
  if (base::Status s = input_.registerCallbacks(window_); !s) return s;
  return registerWindowPosCallback();
}

}  // namespace engine::ui
