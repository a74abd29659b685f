#include "engine/input.h"

#include <mutex>

#include "engine/internal/ui/ui.h"

namespace engine {
namespace {

struct inputSnapshot {
  std::mutex mu;
  ui::InputState state;
};

inputSnapshot& snapshot() {
  static inputSnapshot* s = new inputSnapshot;
  return *s;
}

}  // namespace

void updateInputSnapshot(const ui::InputStateReader& read) {
  inputSnapshot& s = snapshot();
  std::lock_guard lock(s.mu);
  read(s.state);
}

bool IsKeyPressed(Key key) {
  inputSnapshot& s = snapshot();
  std::lock_guard lock(s.mu);
  return s.state.IsKeyPressed(key, ui::UserInterface::Get().Tick());
}

bool IsMouseButtonPressed(MouseButton button) {
  inputSnapshot& s = snapshot();
  std::lock_guard lock(s.mu);
  return s.state.IsMouseButtonPressed(button, ui::UserInterface::Get().Tick());
}

}  // namespace engine
