// The cursor locator: shaking the mouse (quick reversals) grows a crosshair
// around the pointer that fades again, so a player who lost the cursor finds
// it. A plain object fed the live pointer position once per steady frame.
#pragma once

namespace lq::game {

class cursorLocator {
 public:
  // Takes this frame's pointer position (reference units) and returns the
  // locator's strength after the frame's decay, 0 to 1.
  double update(double x, double y);
  double scale() const { return scale_; }
  // Whether the crosshair is drawn at the current strength.
  bool visible() const { return scale_ > 0.05; }

 private:
  double lastX_ = 0, lastY_ = 0;
  double velX_ = 0, velY_ = 0;
  double scale_ = 0;
};

}  // namespace lq::game
