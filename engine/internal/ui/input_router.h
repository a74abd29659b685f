// The window's input on its way to the game: the window layer's key, mouse
// button, text, wheel and file-drop events accumulate here (main thread),
// each frame adds the cursor position in game coordinates and polls the
// controllers (main thread), and each tick takes a snapshot of what gathered
// (game thread). A cursor position saved before a geometry change (entering
// or leaving fullscreen with a captured cursor) is put back once, at the same
// game position.
#pragma once

#include <mutex>
#include <string>
#include <utility>

#include "base/error.h"
#include "engine/internal/ui/input_state.h"
#include "engine/internal/ui/key.h"

struct GLFWwindow;

namespace engine::ui {

class UserInterface;

class InputRouter {
 public:
  explicit InputRouter(UserInterface& ui);

  // The last cursor position in game coordinates that a frame read.
  std::pair<double, double> LiveCursorPosition();
  // The layout's name for a key ("a" for KeyA), empty when it has none.
  std::string KeyName(Key key);

  // Installs the event callbacks on the window; main thread.
  base::Status registerCallbacks(GLFWwindow* window);
  // Adds this frame's cursor position and controller state; runs on the main
  // thread and waits.
  base::Status updateForFrame(double outsideWidth, double outsideHeight, double deviceScaleFactor);
  // Copies what gathered into the snapshot of a tick and starts again.
  void readForTick(InputState& snapshot);
  // Keeps the cursor's game position for the next frame to put back.
  void saveCursorPosition();
  // The user asked to close the window.
  void recordWindowClosing();

 private:
  base::Status updateForFrameOnMainThread(double outsideWidth, double outsideHeight, double deviceScaleFactor);
  void onKey(int key, int action);
  void onMouseButton(int button, int action);
  void onChar(unsigned int codepoint);
  void onScroll(double x, double y);
  void onDrop(int count, const char** paths);

  UserInterface& ui_;

  std::mutex m_;
  InputState inputState_;  // accumulated by the callbacks
  double savedCursorX_;
  double savedCursorY_;
  double liveCursorX_ = 0;
  double liveCursorY_ = 0;
};

}  // namespace engine::ui
