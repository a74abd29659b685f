// The 2D affine transform of image and rectangle draws, in double precision:
//   | a  b  tx |
//   | c  d  ty |
// The diagonal is stored minus one so that the zero value is the identity.
#pragma once

#include <string>
#include <utility>

namespace engine {

class GeoM {
 public:
  void Reset() { *this = GeoM(); }
  std::pair<double, double> Apply(double x, double y) const;
  double Element(int i, int j) const;
  void SetElement(int i, int j, double v);
  // this = other × this: this transform first, then the other.
  void Concat(const GeoM& other);
  void Scale(double x, double y);
  void Translate(double tx, double ty);
  // Radians, clockwise on screen.
  void Rotate(double theta);
  void Skew(double skewX, double skewY);
  bool IsInvertible() const;
  void Invert();
  std::string String() const;

  // Raw fields, for the draws.
  double a_1 = 0, b = 0, c = 0, d_1 = 0, tx = 0, ty = 0;

  friend bool operator==(const GeoM&, const GeoM&) = default;

 private:
  // Stores a full matrix given with its real diagonal.
  void set(double a, double b_, double tx_, double c_, double d, double ty_);
};

}  // namespace engine
