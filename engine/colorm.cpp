#include "engine/colorm.h"

#include <cmath>

namespace engine {

Color ColorM::Apply(Color c) const {
  // Straight colour in, straight colour out, premultiplied again.
  std::array<float, 4> s = {0, 0, 0, 0};
  if (c.A != 0) {
    const float a = static_cast<float>(c.A);
    s = {static_cast<float>(c.R) / a, static_cast<float>(c.G) / a, static_cast<float>(c.B) / a, a / 65535.f};
  }
  const std::array<float, 4> o = impl_.Apply(s);
  auto to16 = [](float v) { return static_cast<uint16_t>(std::lround(v * 65535.f)); };
  return {to16(o[0] * o[3]), to16(o[1] * o[3]), to16(o[2] * o[3]), to16(o[3])};
}

void ColorM::Scale(double r, double g, double b, double a) {
  impl_ = impl_.Scale(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
}

void ColorM::Translate(double r, double g, double b, double a) {
  impl_ = impl_.Translate(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
}

void ColorM::ScaleWithColor(Color c) {
  if (c.A == 0) {
    Scale(0, 0, 0, 0);
    return;
  }
  const double a = c.A;
  Scale(c.R / a, c.G / a, c.B / a, a / 65535.0);
}

void ColorM::ChangeHSV(double hueTheta, double saturationScale, double valueScale) {
  impl_ = impl_.ChangeHSV(hueTheta, static_cast<float>(saturationScale), static_cast<float>(valueScale));
}

}  // namespace engine
