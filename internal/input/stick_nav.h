// Turns a held stick into menu steps: one at once, another after a pause,
// then a steady repeat, like a held arrow key.
#pragma once

namespace lq::input {

struct StickStep {
  bool Stepped = false;
  int Direction = 0;  // −1 or +1 when stepped
};

class StickNav {
 public:
  StickNav(double initialDelay, double repeatRate) : initialDelay_(initialDelay), repeatRate_(repeatRate) {}
  // axis in −1 … 1; beyond ±0.5 counts as held that way.
  StickStep Update(double axis, double dt);

 private:
  int lastDir_ = 0;
  double repeatTimer_ = 0;
  double initialDelay_, repeatRate_;
};

}  // namespace lq::input
