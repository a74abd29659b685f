#include "engine/internal/ui/input_router.h"

#include <GLFW/glfw3.h>

#include <cmath>
#include <limits>

#include "base/unicode_print.h"
#include "engine/internal/gamepad/gamepad.h"
#include "engine/internal/ui/context.h"
#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/input_frame.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {
namespace {

InputRouter& router(GLFWwindow* w) { return static_cast<UserInterface*>(glfwGetWindowUserPointer(w))->Input(); }

// GLFW's mouse buttons: left, right, middle, then the fourth and fifth.
constexpr std::array<MouseButton, kMouseButtonCount> kMouseButtonsByGLFW = {MouseButton0, MouseButton2, MouseButton1,
                                                                            MouseButton3, MouseButton4};

// Records a press, or a release of something held; a release of something
// not held still spends its stamp.
void record(InputTime& pressed, InputTime& released, int action, UserInterface& ui) {
  if (action == GLFW_PRESS) {
    pressed = ui.inputTime();
  } else if (action == GLFW_RELEASE) {
    InputTime t = ui.inputTime();
    if (released < pressed) released = t;
  }
}

}  // namespace

InputRouter::InputRouter(UserInterface& ui)
    : ui_(ui),
      savedCursorX_(std::numeric_limits<double>::quiet_NaN()),
      savedCursorY_(std::numeric_limits<double>::quiet_NaN()) {}

base::Status InputRouter::registerCallbacks(GLFWwindow* window) {
  auto install = [&] {
    glfwSetKeyCallback(window, [](GLFWwindow* w, int key, int, int action, int) { router(w).onKey(key, action); });
    if (base::Status s = takeGLFWError(); !s) return s;
    glfwSetMouseButtonCallback(
        window, [](GLFWwindow* w, int button, int action, int) { router(w).onMouseButton(button, action); });
    if (base::Status s = takeGLFWError(); !s) return s;
    glfwSetCharModsCallback(window, [](GLFWwindow* w, unsigned int c, int) { router(w).onChar(c); });
    if (base::Status s = takeGLFWError(); !s) return s;
    glfwSetScrollCallback(window, [](GLFWwindow* w, double x, double y) { router(w).onScroll(x, y); });
    return takeGLFWError();
  };
  if (base::Status s = install(); !s) return s;
  return glfwCall([&] {
    glfwSetDropCallback(window, [](GLFWwindow* w, int count, const char** paths) { router(w).onDrop(count, paths); });
  });
}

void InputRouter::onKey(int glfwKey, int action) {
  if (action == GLFW_REPEAT) return;
  std::optional<Key> key = keyFromGLFWKeyCode(glfwKey);
  if (!key) return;
  std::unique_lock lock(m_);
  record(inputState_.KeyPressedTimes[*key], inputState_.KeyReleasedTimes[*key], action, ui_);
}

void InputRouter::onMouseButton(int glfwButton, int action) {
  if (glfwButton < 0 || glfwButton >= kMouseButtonCount) return;
  MouseButton b = kMouseButtonsByGLFW[glfwButton];
  std::unique_lock lock(m_);
  record(inputState_.MouseButtonPressedTimes[b], inputState_.MouseButtonReleasedTimes[b], action, ui_);
}

void InputRouter::onChar(unsigned int codepoint) {
  char32_t r = codepoint;
  if (!base::IsPrint(r)) return;
  std::unique_lock lock(m_);
  inputState_.Runes.push_back(r);
}

void InputRouter::onScroll(double x, double y) {
  std::unique_lock lock(m_);
  inputState_.WheelX += x;
  inputState_.WheelY += y;
}

base::Status InputRouter::updateForFrame(double outsideWidth, double outsideHeight, double deviceScaleFactor) {
  base::Status result;
  auto task = [&] { result = updateForFrameOnMainThread(outsideWidth, outsideHeight, deviceScaleFactor); };
  ui_.mainThread_->Call(task);
  return result;
}

base::Status InputRouter::updateForFrameOnMainThread(double outsideWidth, double outsideHeight,
                                                     double deviceScaleFactor) {
  std::unique_lock lock(m_);
  int width = 0, height = 0;
  glfwGetWindowSize(ui_.Native().handle(), &width, &height);
  if (base::Status s = takeGLFWError(); !s) return s;

  // A saved position is applied at most once.
  struct forgetSaved {
    InputRouter* u;
    ~forgetSaved() {
      u->savedCursorX_ = std::numeric_limits<double>::quiet_NaN();
      u->savedCursorY_ = std::numeric_limits<double>::quiet_NaN();
    }
  } forget{this};

  double cx, cy;
  if (std::isnan(savedCursorX_) || std::isnan(savedCursorY_)) {
    double x = 0, y = 0;
    glfwGetCursorPos(ui_.Native().handle(), &x, &y);
    if (base::Status s = takeGLFWError(); !s) return s;
    x = positionBetweenExtents(x, width, outsideWidth);
    y = positionBetweenExtents(y, height, outsideHeight);
    std::tie(cx, cy) = ui_.Loop().frame().clientPositionToLogicalPosition(x, y, deviceScaleFactor);
  } else {
    auto [x, y] = ui_.Loop().frame().logicalPositionToClientPosition(savedCursorX_, savedCursorY_, deviceScaleFactor);
    x = positionBetweenExtents(x, outsideWidth, width);
    y = positionBetweenExtents(y, outsideHeight, height);
    if (base::Status s = glfwCall([&] { glfwSetCursorPos(ui_.Native().handle(), x, y); }); !s) return s;
    cx = savedCursorX_;
    cy = savedCursorY_;
  }
  if (!std::isnan(cx) && !std::isnan(cy)) {
    inputState_.CursorX = cx;
    inputState_.CursorY = cy;
    liveCursorX_ = cx;
    liveCursorY_ = cy;
  }

  int state = glfwGetMouseButton(ui_.Native().handle(), GLFW_MOUSE_BUTTON_LEFT);
  if (base::Status s = takeGLFWError(); !s) return s;
  reconcilePrimaryMouseButtonState(inputState_, ui_.Tick(), state == GLFW_PRESS, [this] { return ui_.inputTime(); });
  // Controllers are polled here because only the main thread may ask GLFW.
  return gamepad::theGamepads().Update();
}

std::pair<double, double> InputRouter::LiveCursorPosition() {
  std::unique_lock lock(m_);
  return {liveCursorX_, liveCursorY_};
}

void InputRouter::saveCursorPosition() {
  std::unique_lock lock(m_);
  savedCursorX_ = inputState_.CursorX;
  savedCursorY_ = inputState_.CursorY;
}

std::string InputRouter::KeyName(Key key) {
  std::optional<int> code = glfwKeyCode(key);
  if (!code) return {};
  return ui_.readWindow(
      std::string{}, [] { return std::string{}; },
      [&]() -> base::Result<std::string> {
        const char* n = glfwGetKeyName(*code, 0);
        if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
        return n != nullptr ? std::string(n) : std::string{};
      });
}

void InputRouter::readForTick(InputState& snapshot) {
  std::unique_lock lock(m_);
  inputState_.copyAndReset(snapshot);
}

void InputRouter::recordWindowClosing() {
  std::unique_lock lock(m_);
  inputState_.WindowBeingClosed = true;
}

void InputRouter::onDrop(int count, const char** paths) {
  auto files = std::make_shared<DroppedFileList>();
  for (int i = 0; i < count; ++i) files->Paths.emplace_back(paths[i]);
  std::unique_lock lock(m_);
  inputState_.DroppedFiles = std::move(files);
}

}  // namespace engine::ui
