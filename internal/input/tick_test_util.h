// One scripted tick of keyboard and pad for tests of the action state and of
// the screens that read it: sets of what went down and what is down.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "engine/key.h"
#include "internal/input/actions.h"

namespace lq::input::testing {

struct fakeTick final : tickInput {
  std::set<engine::Key> keysDown, keysJust;
  std::set<int64_t> buttonsDown, buttonsJust;
  bool keyJustPressed(engine::Key k) const override { return keysJust.contains(k); }
  bool keyPressed(engine::Key k) const override { return keysDown.contains(k); }
  bool buttonJustPressed(Button b) const override { return buttonsJust.contains(b); }
  bool buttonPressed(Button b) const override { return buttonsDown.contains(b); }
  // Holds and releases, remembering what was down the tick before.
  void next(std::set<int64_t> down) {
    buttonsJust.clear();
    for (int64_t b : down) {
      if (!buttonsDown.contains(b)) buttonsJust.insert(b);
    }
    buttonsDown = std::move(down);
  }
  // A key that goes down this tick, nothing else.
  void tap(engine::Key k) {
    keysJust = keysDown = {k};
    buttonsJust.clear();
    buttonsDown.clear();
  }
};

}  // namespace lq::input::testing
