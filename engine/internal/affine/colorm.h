// The affine colour matrix: a 4x4 body and a translation column acting on
// straight (non-premultiplied) RGBA in [0, 1]: out = body · in + translation.
// Identity and scale-only matrices are told apart so that draws can skip the
// matrix shader for them.
#pragma once

#include <array>
#include <string>

namespace engine::affine {

class ColorM {
 public:
  // The identity.
  ColorM() = default;

  static ColorM Identity() { return {}; }

  bool IsIdentity() const;
  // No off-diagonal and no translation element.
  bool ScaleOnly() const;

  // Row i (0-3), column j (0-3 the body, 4 the translation).
  float Element(int i, int j) const;
  ColorM SetElement(int i, int j, float v) const;

  // The matrix that applies this one first, then other.
  ColorM Concat(const ColorM& other) const;
  ColorM Scale(float r, float g, float b, float a) const;
  ColorM Translate(float r, float g, float b, float a) const;
  // Rotates the hue by theta in the YCbCr plane and scales saturation and
  // value, after this matrix.
  ColorM ChangeHSV(double hueTheta, float saturationScale, float valueScale) const;

  bool IsInvertible() const;
  ColorM Invert() const;

  // Applies the matrix to a straight colour; results clamp to [0, 1].
  std::array<float, 4> Apply(std::array<float, 4> straight) const;

  // The body column-major (16 floats) and the translation (4 floats), as
  // the colour-matrix shaders take them.
  std::array<float, 16> BodyColumnMajor() const;
  std::array<float, 4> Translation() const { return translation_; }

  // "[[a, b, c, d, e], ...]" with the four rows of body and translation.
  std::string String() const;

  friend bool operator==(const ColorM&, const ColorM&) = default;

 private:
  // body_[i][j]: row i, column j.
  std::array<std::array<float, 4>, 4> body_ = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  std::array<float, 4> translation_ = {0, 0, 0, 0};
};

}  // namespace engine::affine
