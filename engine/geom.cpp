#include "engine/geom.h"

#include <cmath>

#include <fmt/format.h>

#include "base/fatal.h"

namespace engine {

std::pair<double, double> GeoM::Apply(double x, double y) const {
  return {(a_1 + 1) * x + b * y + tx, c * x + (d_1 + 1) * y + ty};
}

double GeoM::Element(int i, int j) const {
  if (i == 0 && j == 0) return a_1 + 1;
  if (i == 0 && j == 1) return b;
  if (i == 0 && j == 2) return tx;
  if (i == 1 && j == 0) return c;
  if (i == 1 && j == 1) return d_1 + 1;
  if (i == 1 && j == 2) return ty;
  base::Fatal("engine: i or j is out of index");
}

void GeoM::SetElement(int i, int j, double v) {
  if (i == 0 && j == 0) {
    a_1 = v - 1;
  } else if (i == 0 && j == 1) {
    b = v;
  } else if (i == 0 && j == 2) {
    tx = v;
  } else if (i == 1 && j == 0) {
    c = v;
  } else if (i == 1 && j == 1) {
    d_1 = v - 1;
  } else if (i == 1 && j == 2) {
    ty = v;
  } else {
    base::Fatal("engine: i or j is out of index");
  }
}

void GeoM::set(double a, double b_, double tx_, double c_, double d, double ty_) {
  a_1 = a - 1;
  b = b_;
  tx = tx_;
  c = c_;
  d_1 = d - 1;
  ty = ty_;
}

void GeoM::Concat(const GeoM& o) {
  const double ga = a_1 + 1, gd = d_1 + 1, oa = o.a_1 + 1, od = o.d_1 + 1;
  const double na = oa * ga + o.b * c;
  const double nb = oa * b + o.b * gd;
  const double ntx = oa * tx + o.b * ty + o.tx;
  const double nc = o.c * ga + od * c;
  const double nd = o.c * b + od * gd;
  const double nty = o.c * tx + od * ty + o.ty;
  set(na, nb, ntx, nc, nd, nty);
}

void GeoM::Scale(double x, double y) {
  a_1 = (a_1 + 1) * x - 1;
  b *= x;
  tx *= x;
  c *= y;
  d_1 = (d_1 + 1) * y - 1;
  ty *= y;
}

void GeoM::Translate(double x, double y) {
  tx += x;
  ty += y;
}

void GeoM::Rotate(double theta) {
  if (theta == 0) return;
  const double s = std::sin(theta), co = std::cos(theta);
  const double a = a_1 + 1, d = d_1 + 1;
  const double na = co * a - s * c, nb = co * b - s * d, ntx = co * tx - s * ty;
  const double nc = s * a + co * c, nd = s * b + co * d, nty = s * tx + co * ty;
  set(na, nb, ntx, nc, nd, nty);
}

void GeoM::Skew(double skewX, double skewY) {
  const double p = std::tan(skewX), q = std::tan(skewY);
  const double a = a_1 + 1, d = d_1 + 1;
  const double na = a + p * c, nb = b + p * d, ntx = tx + p * ty;
  const double nc = c + q * a, nd = d + q * b, nty = ty + q * tx;
  set(na, nb, ntx, nc, nd, nty);
}

bool GeoM::IsInvertible() const { return (a_1 + 1) * (d_1 + 1) - b * c != 0; }

void GeoM::Invert() {
  const double a = a_1 + 1, d = d_1 + 1;
  const double det = a * d - b * c;
  if (det == 0) base::Fatal("engine: g is not invertible");
  const double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
  const double ntx = (-d * tx + b * ty) / det, nty = (c * tx - a * ty) / det;
  set(na, nb, ntx, nc, nd, nty);
}

std::string GeoM::String() const {
  return fmt::format("[[{:f}, {:f}, {:f}], [{:f}, {:f}, {:f}]]", a_1 + 1, b, tx, c, d_1 + 1, ty);
}

}  // namespace engine
