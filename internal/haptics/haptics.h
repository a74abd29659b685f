// Short haptic taps for gameplay events: three patterns of intensity and
// sharpness played on the platform's haptic layer. This platform has none;
// the layer does nothing there.
#pragma once

#include <cstdint>

namespace lq::haptics {

// What plays the taps: set up once, before the first performance.
class Layer {
 public:
  virtual ~Layer() = default;
  virtual void Init() = 0;
  virtual void Perform(float intensity, float sharpness) = 0;
};

// Plays pattern 0 (light), 1 or 2 (strong); any other does nothing.
void Perform(std::int64_t pattern);

// The layer Perform uses from now on (the platform's no-op one by default);
// it will be set up at the next Perform.
void UseLayer(Layer* layer);

}  // namespace lq::haptics
