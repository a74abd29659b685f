#include "engine/inpututil/inpututil.h"

#include <array>
#include <atomic>
#include <mutex>
#include <type_traits>

#include "engine/detail/input_snapshot.h"
#include "engine/internal/ui/hooks.h"
#include "engine/internal/ui/input_state.h"
#include "engine/run.h"

namespace engine::inpututil {
namespace {

constexpr int kStandardButtons = StandardGamepadButtonMax + 1;

// Hold counts per gamepad slot and standard button, advanced by the hook
// before each update and read by the game during it.
struct gamepadDurations {
  std::mutex mu;
  std::array<std::array<int64_t, kStandardButtons>, kCountedGamepads> ticks{};
  std::vector<GamepadID> ids;
};

gamepadDurations& durations() {
  static gamepadDurations* d = [] {
    auto* made = new gamepadDurations;
    made->ids.reserve(kCountedGamepads);
    ui::AppendHookOnBeforeUpdate([made] {
      made->ids.clear();
      AppendGamepadIDs(made->ids);
      std::array<bool, kCountedGamepads> present{};
      std::lock_guard lock(made->mu);
      for (GamepadID id : made->ids) {
        if (id < 0 || id >= kCountedGamepads) continue;
        present[id] = true;
        for (int b = 0; b < kStandardButtons; ++b) {
          auto& t = made->ticks[id][b];
          t = IsStandardGamepadButtonPressed(id, static_cast<StandardGamepadButton>(b)) ? t + 1 : 0;
        }
      }
      for (int id = 0; id < kCountedGamepads; ++id) {
        if (!present[id]) made->ticks[id].fill(0);
      }
      return base::Status{};
    });
    return made;
  }();
  return *d;
}

// Registers the counting hook with the program's start, before the first
// update; the hooks' own registry is made on first use, so this is safe in
// any order of start-up.
[[maybe_unused]] const bool kHookRegistered = (durations(), true);

// f(snapshot, tick) under the snapshot's lock.
template <typename F>
auto judge(F f) {
  using R = std::invoke_result_t<F&, const ui::InputState&, int64_t>;
  struct call {
    F* f;
    int64_t tick;
    R result;
  };
  call c{&f, Tick(), R{}};
  readInputSnapshot(
      [](const ui::InputState& s, void* ctx) {
        auto* c = static_cast<call*>(ctx);
        c->result = (*c->f)(s, c->tick);
      },
      &c);
  return c.result;
}

}  // namespace

bool IsKeyJustPressed(Key key) {
  return judge([key](const ui::InputState& s, int64_t tick) { return s.IsKeyJustPressed(static_cast<ui::Key>(key), tick); });
}

bool IsKeyJustReleased(Key key) {
  return judge([key](const ui::InputState& s, int64_t tick) { return s.IsKeyJustReleased(static_cast<ui::Key>(key), tick); });
}

int64_t KeyPressDuration(Key key) {
  return judge([key](const ui::InputState& s, int64_t tick) { return s.KeyPressDuration(static_cast<ui::Key>(key), tick); });
}

void AppendJustPressedKeys(std::vector<Key>& keys) {
  judge([&keys](const ui::InputState& s, int64_t tick) {
    for (int k = 0; k < ui::kKeyCount; ++k) {
      if (s.IsKeyJustPressed(static_cast<ui::Key>(k), tick)) keys.push_back(static_cast<Key>(k));
    }
    return true;
  });
}

bool IsMouseButtonJustPressed(MouseButton button) {
  return judge([button](const ui::InputState& s, int64_t tick) { return s.IsMouseButtonJustPressed(static_cast<ui::MouseButton>(button), tick); });
}

bool IsMouseButtonJustReleased(MouseButton button) {
  return judge([button](const ui::InputState& s, int64_t tick) { return s.IsMouseButtonJustReleased(static_cast<ui::MouseButton>(button), tick); });
}

int64_t StandardGamepadButtonPressDuration(GamepadID id, StandardGamepadButton button) {
  if (id < 0 || id >= kCountedGamepads || button < 0 || button >= kStandardButtons) return 0;
  auto& d = durations();
  std::lock_guard lock(d.mu);
  return d.ticks[id][button];
}

bool IsStandardGamepadButtonJustPressed(GamepadID id, StandardGamepadButton button) {
  return StandardGamepadButtonPressDuration(id, button) == 1;
}

}  // namespace engine::inpututil
