// The older colour matrix of draws: a 4x5 affine matrix on straight colours.
// The zero value is the identity.
#pragma once

#include <string>

#include "engine/color.h"
#include "engine/internal/affine/colorm.h"

namespace engine {

class ColorM {
 public:
  void Reset() { impl_ = affine::ColorM(); }
  std::string String() const { return impl_.String(); }
  Color Apply(Color c) const;
  // This matrix first, then other.
  void Concat(const ColorM& other) { impl_ = impl_.Concat(other.impl_); }
  void Scale(double r, double g, double b, double a);
  void Translate(double r, double g, double b, double a);
  // Scales by the colour's straight components.
  void ScaleWithColor(Color c);
  void RotateHue(double theta) { ChangeHSV(theta, 1, 1); }
  void ChangeHSV(double hueTheta, double saturationScale, double valueScale);
  double Element(int i, int j) const { return impl_.Element(i, j); }
  void SetElement(int i, int j, double v) { impl_ = impl_.SetElement(i, j, static_cast<float>(v)); }
  bool IsInvertible() const { return impl_.IsInvertible(); }
  void Invert() { impl_ = impl_.Invert(); }

  const affine::ColorM& affine() const { return impl_; }

 private:
  affine::ColorM impl_;
};

}  // namespace engine
