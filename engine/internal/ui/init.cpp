#include <GLFW/glfw3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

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
    monitors_.setInitialMonitor(theMonitors().primaryMonitor());
    return {};
  }
  if (base::Status s = native_.initializePlatform(); !s) return s;
  if (base::Status s = initializeGLFW(); !s) return s;

  monitorCallbackTarget = this;
  glfwSetMonitorCallback([](GLFWmonitor*, int) {
    UserInterface* u = monitorCallbackTarget;
    if (base::Status s = theMonitors().update(); !s) {
      u->setError(s.error());
      return;
    }
    u->Monitors().invalidateDisplayState();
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

  base::Result<const Monitor*> m = native_.initialMonitorByOS();
  if (!m) return std::unexpected(m.error());
  const Monitor* monitor = *m != nullptr ? *m : theMonitors().primaryMonitor();
  if (monitor == nullptr) return base::Fail("ui: no monitor was found at initializeGLFW");
  monitors_.setInitialMonitor(monitor);

  return cursor_.createStandardCursors();
}

}  // namespace engine::ui
