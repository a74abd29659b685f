#include "engine/input.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <mutex>

#include "engine/detail/input_snapshot.h"
#include "engine/internal/ui/input_state.h"
#include "engine/internal/ui/ui.h"
#include "engine/internal/ui/virtual_input.h"

namespace engine {

static_assert(MouseButtonLeft == static_cast<int>(ui::MouseButton0));
static_assert(MouseButtonMiddle == static_cast<int>(ui::MouseButton1));
static_assert(MouseButtonRight == static_cast<int>(ui::MouseButton2));
static_assert(std::is_same_v<TouchID, ui::TouchID>);

namespace {

struct inputSnapshot {
  std::mutex mu;
  ui::InputState state;
};

inputSnapshot& snapshot() {
  static inputSnapshot* s = new inputSnapshot;
  return *s;
}

// Toward zero; a coordinate that is not a number reads 0, one beyond the
// integer range its nearest end.
int64_t truncate(double v) {
  if (std::isnan(v)) return 0;
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (v >= kLimit) return std::numeric_limits<int64_t>::max();
  if (v < -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

}  // namespace

void updateInputSnapshot(const ui::InputStateReader& read) {
  inputSnapshot& s = snapshot();
  std::lock_guard lock(s.mu);
  read(s.state);
  ui::UserInterface& ui = ui::UserInterface::Get();
  ui::VirtualInput().mergeVirtualInput(s.state, ui.Tick(), [&ui] { return ui.inputTime(); });
}

bool IsKeyPressed(Key key) {
  inputSnapshot& s = snapshot();
  std::lock_guard lock(s.mu);
  return s.state.IsKeyPressed(static_cast<ui::Key>(key), ui::UserInterface::Get().Tick());
}

bool IsMouseButtonPressed(MouseButton button) {
  inputSnapshot& s = snapshot();
  std::lock_guard lock(s.mu);
  return s.state.IsMouseButtonPressed(static_cast<ui::MouseButton>(button), ui::UserInterface::Get().Tick());
}

std::pair<int64_t, int64_t> CursorPosition() {
  inputSnapshot& s = snapshot();
  std::lock_guard lock(s.mu);
  return {truncate(s.state.CursorX), truncate(s.state.CursorY)};
}

std::pair<int64_t, int64_t> LiveCursorPosition() {
  const auto [x, y] = ui::UserInterface::Get().Input().LiveCursorPosition();
  return {truncate(x), truncate(y)};
}

void readInputSnapshot(void (*read)(const ui::InputState& state, void* context), void* context) {
  inputSnapshot& s = snapshot();
  std::lock_guard lock(s.mu);
  read(s.state, context);
}

std::pair<double, double> Wheel() {
  inputSnapshot& s = snapshot();
  std::lock_guard lock(s.mu);
  return {s.state.WheelX, s.state.WheelY};
}

void AppendInputChars(std::vector<char32_t>& runes) {
  inputSnapshot& s = snapshot();
  std::lock_guard lock(s.mu);
  runes.insert(runes.end(), s.state.Runes.begin(), s.state.Runes.end());
}

std::pair<int64_t, int64_t> TouchPosition(TouchID id) {
  inputSnapshot& s = snapshot();
  std::lock_guard lock(s.mu);
  for (const ui::Touch& t : s.state.Touches) {
    if (t.ID == id) return {t.X, t.Y};
  }
  return {0, 0};
}

void AppendTouchIDs(std::vector<TouchID>& ids) {
  inputSnapshot& s = snapshot();
  std::lock_guard lock(s.mu);
  for (const ui::Touch& t : s.state.Touches) ids.push_back(t.ID);
}

}  // namespace engine
