// Per-channel factors applied to premultiplied colours. Each factor is
// stored minus one so that the zero value is the identity.
#pragma once

#include <string>

#include "engine/color.h"

namespace engine {

class ColorScale {
 public:
  float R() const { return r_1 + 1; }
  float G() const { return g_1 + 1; }
  float B() const { return b_1 + 1; }
  float A() const { return a_1 + 1; }
  void Reset() { *this = ColorScale(); }
  void Set(float r, float g, float b, float a);
  void SetR(float r) { r_1 = r - 1; }
  void SetG(float g) { g_1 = g - 1; }
  void SetB(float b) { b_1 = b - 1; }
  void SetA(float a) { a_1 = a - 1; }
  void SetWithColor(Color c);
  void Scale(float r, float g, float b, float a);
  void ScaleAlpha(float a) { Scale(a, a, a, a); }
  void ScaleWithColor(Color c);
  void ScaleWithColorScale(const ColorScale& other) { Scale(other.R(), other.G(), other.B(), other.A()); }
  std::string String() const;

  friend bool operator==(const ColorScale&, const ColorScale&) = default;

 private:
  float r_1 = 0, g_1 = 0, b_1 = 0, a_1 = 0;
};

}  // namespace engine
