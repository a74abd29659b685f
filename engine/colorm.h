// The older colour matrix of draws: a 4x5 affine matrix on straight colours.
// The zero value is the identity.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/color.h"

namespace engine {

namespace affine {
class ColorM;
}

class ColorM {
 public:
  ColorM();
  ColorM(const ColorM& other);
  ColorM& operator=(const ColorM& other);
  ~ColorM() = default;

  void Reset();
  std::string String() const;
  Color Apply(Color c) const;
  // This matrix first, then other.
  void Concat(const ColorM& other);
  void Scale(double r, double g, double b, double a);
  void Translate(double r, double g, double b, double a);
  // Scales by the colour's straight components.
  void ScaleWithColor(Color c);
  void RotateHue(double theta) { ChangeHSV(theta, 1, 1); }
  void ChangeHSV(double hueTheta, double saturationScale, double valueScale);
  double Element(int i, int j) const;
  void SetElement(int i, int j, double v);
  bool IsInvertible() const;
  void Invert();

  const affine::ColorM& affine() const;

 private:
  affine::ColorM& impl();

  // The engine's matrix held in place (20 floats), so that options records
  // carrying a matrix stay plain values that never allocate.
  alignas(float) std::array<std::byte, 20 * sizeof(float)> storage_;
};

}  // namespace engine
