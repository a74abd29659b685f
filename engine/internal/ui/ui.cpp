#include "engine/internal/ui/ui.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "base/fatal.h"
#include "engine/internal/ui/context.h"
#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/image.h"

namespace engine::ui {
namespace {

// The singleton that the monitor callback reports to; GLFW's monitor
// callback carries no user pointer.
UserInterface* monitorCallbackTarget = nullptr;

}  // namespace

base::Error RegularTermination() { return base::Error(kRegularTermination); }

UserInterface& UserInterface::Get() {
  static UserInterface* ui = [] {
    auto* u = new UserInterface;
    if (base::Status s = u->init(); !s) base::Fatal(s.error().Text());
    return u;
  }();
  return *ui;
}

base::Status UserInterface::Run(Game& game, const RunOptions& options) {
  if (headlessEnabled()) return base::Fail("ui: ENGINE_HEADLESS is set; a game loop cannot run without a window");
  return options.SingleThread ? loop_.runSingleThread(game, options) : loop_.runMultiThread(game, options);
}

UserInterface::UserInterface() {
  whiteImage_ = NewImage(3, 3, atlas::ImageType::Regular);
  std::array<uint8_t, 3 * 3 * 4> white;
  white.fill(0xff);
  whiteImage_->WritePixels(white, image::Rect(0, 0, 3, 3));
}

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

std::optional<base::Error> UserInterface::error() {
  std::lock_guard lock(errM_);
  return err_;
}

void UserInterface::setError(base::Error err) {
  std::lock_guard lock(errM_);
  if (!err_) err_ = std::move(err);
}

void UserInterface::RunOnMainThread(const std::function<void()>& f) {
  auto task = [&f] { f(); };
  mainThread_->Call(task);
}

bool UserInterface::runOnMainThreadWhileRunning(thread::TaskRef f) {
  bool ran = false;
  auto task = [&] {
    if (terminated_.load()) return;
    f();
    ran = true;
  };
  mainThread_->Call(task);
  return ran;
}

InputTime UserInterface::inputTime() {
  InputTime t = inputTime_.fetch_add(1) + 1;
  if (Subtick(t) == 0) base::Fatal("ui: too many input events in a tick");
  return t;
}

void UserInterface::incrementTick() {
  int64_t tick = tick_.fetch_add(1) + 1;
  inputTime_.store(NewInputTimeFromTick(tick));
}

std::unique_ptr<Image> UserInterface::NewImage(int64_t width, int64_t height, atlas::ImageType imageType) {
  return std::make_unique<Image>(this, width, height, imageType);
}

base::Result<std::string> UserInterface::DumpImages(std::string_view dir) {
  return atlas::DumpImages(driver_.graphicsDriver(), dir);
}

base::Status UserInterface::readPixels(mipmap::Mipmap& m, std::span<uint8_t> pixels, image::Rectangle region) {
  if (!running_.load()) base::Fatal("ui: ReadPixels cannot be called before the game starts");
  auto [done, err] = m.ReadPixels(driver_.graphicsDriver(), pixels, region);
  if (!err) return err;
  if (done) return {};
  // Outside a frame: read inside the next one.
  base::Status result;
  bool ran = loop_.runInFrame([&] {
    auto [doneInFrame, errInFrame] = m.ReadPixels(driver_.graphicsDriver(), pixels, region);
    result = errInFrame;
    if (errInFrame && !doneInFrame) base::Fatal("ui: ReadPixels unexpectedly failed");
  });
  // A reader waiting when the run ends is let go instead of waiting forever.
  if (!ran) return base::Fail("ui: the run ended before the pixels could be read");
  return result;
}

}  // namespace engine::ui
