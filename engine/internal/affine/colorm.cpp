#include "engine/internal/affine/colorm.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/fatal.h"

namespace engine::affine {
namespace {

using Body = std::array<std::array<float, 4>, 4>;

// RGB to YCbCr and back (the JPEG coefficients), as 4x4 bodies.
constexpr Body kRGBToYCbCr = {{{0.299f, 0.587f, 0.114f, 0},
                               {-0.168736f, -0.331264f, 0.5f, 0},
                               {0.5f, -0.418688f, -0.081312f, 0},
                               {0, 0, 0, 1}}};
constexpr Body kYCbCrToRGB = {{{1, 0, 1.402f, 0}, {1, -0.344136f, -0.714136f, 0}, {1, 1.772f, 0, 0}, {0, 0, 0, 1}}};

ColorM FromBody(const Body& body) {
  ColorM m;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) m = m.SetElement(i, j, body[static_cast<size_t>(i)][static_cast<size_t>(j)]);
  }
  return m;
}

}  // namespace

bool ColorM::IsIdentity() const { return *this == ColorM(); }

bool ColorM::ScaleOnly() const {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (i != j && body_[static_cast<size_t>(i)][static_cast<size_t>(j)] != 0) return false;
    }
    if (translation_[static_cast<size_t>(i)] != 0) return false;
  }
  return true;
}

float ColorM::Element(int i, int j) const {
  if (i < 0 || i > 3 || j < 0 || j > 4) base::Fatal("affine: i or j is out of index");
  return j == 4 ? translation_[static_cast<size_t>(i)] : body_[static_cast<size_t>(i)][static_cast<size_t>(j)];
}

ColorM ColorM::SetElement(int i, int j, float v) const {
  if (i < 0 || i > 3 || j < 0 || j > 4) base::Fatal("affine: i or j is out of index");
  ColorM m = *this;
  if (j == 4) {
    m.translation_[static_cast<size_t>(i)] = v;
  } else {
    m.body_[static_cast<size_t>(i)][static_cast<size_t>(j)] = v;
  }
  return m;
}

ColorM ColorM::Concat(const ColorM& o) const {
  ColorM m;
  for (size_t i = 0; i < 4; ++i) {
    for (size_t j = 0; j < 4; ++j) {
      float s = 0;
      for (size_t k = 0; k < 4; ++k) s += o.body_[i][k] * body_[k][j];
      m.body_[i][j] = s;
    }
    float t = o.translation_[i];
    for (size_t k = 0; k < 4; ++k) t += o.body_[i][k] * translation_[k];
    m.translation_[i] = t;
  }
  return m;
}

ColorM ColorM::Scale(float r, float g, float b, float a) const {
  ColorM m = *this;
  const float s[4] = {r, g, b, a};
  for (size_t i = 0; i < 4; ++i) {
    for (float& e : m.body_[i]) e *= s[i];
    m.translation_[i] *= s[i];
  }
  return m;
}

ColorM ColorM::Translate(float r, float g, float b, float a) const {
  ColorM m = *this;
  m.translation_[0] += r;
  m.translation_[1] += g;
  m.translation_[2] += b;
  m.translation_[3] += a;
  return m;
}

ColorM ColorM::ChangeHSV(double hueTheta, float saturationScale, float valueScale) const {
  const float s = static_cast<float>(std::sin(hueTheta));
  const float c = static_cast<float>(std::cos(hueTheta));
  const Body rotate = {{{1, 0, 0, 0}, {0, c, -s, 0}, {0, s, c, 0}, {0, 0, 0, 1}}};
  const float sv = saturationScale * valueScale;
  return Concat(FromBody(kRGBToYCbCr))
      .Concat(FromBody(rotate))
      .Scale(valueScale, sv, sv, 1)
      .Concat(FromBody(kYCbCrToRGB));
}

namespace {

// The inverse of a 4x4 matrix by Gauss-Jordan elimination with partial
// pivoting, in double precision; false when it is singular.
bool Invert4(const Body& in, std::array<std::array<double, 4>, 4>& out) {
  double a[4][8];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      a[i][j] = in[static_cast<size_t>(i)][static_cast<size_t>(j)];
      a[i][j + 4] = i == j ? 1 : 0;
    }
  }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r) {
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    }
    if (a[pivot][col] == 0) return false;
    std::swap(a[pivot], a[col]);
    const double p = a[col][col];
    for (double& e : a[col]) e /= p;
    for (int r = 0; r < 4; ++r) {
      if (r == col || a[r][col] == 0) continue;
      const double f = a[r][col];
      for (int j = 0; j < 8; ++j) a[r][j] -= f * a[col][j];
    }
  }
  for (size_t i = 0; i < 4; ++i) {
    for (size_t j = 0; j < 4; ++j) out[i][j] = a[i][j + 4];
  }
  return true;
}

}  // namespace

bool ColorM::IsInvertible() const {
  std::array<std::array<double, 4>, 4> inv{};
  return Invert4(body_, inv);
}

ColorM ColorM::Invert() const {
  std::array<std::array<double, 4>, 4> inv{};
  if (!Invert4(body_, inv)) base::Fatal("affine: the colour matrix is not invertible");
  ColorM m;
  for (size_t i = 0; i < 4; ++i) {
    double t = 0;
    for (size_t j = 0; j < 4; ++j) {
      m.body_[i][j] = static_cast<float>(inv[i][j]);
      t -= inv[i][j] * translation_[j];
    }
    m.translation_[i] = static_cast<float>(t);
  }
  return m;
}

std::array<float, 4> ColorM::Apply(std::array<float, 4> in) const {
  std::array<float, 4> out{};
  for (size_t i = 0; i < 4; ++i) {
    float v = translation_[i];
    for (size_t k = 0; k < 4; ++k) v += body_[i][k] * in[k];
    out[i] = std::clamp(v, 0.0f, 1.0f);
  }
  return out;
}

std::array<float, 16> ColorM::BodyColumnMajor() const {
  std::array<float, 16> out{};
  for (size_t j = 0; j < 4; ++j) {
    for (size_t i = 0; i < 4; ++i) out[j * 4 + i] = body_[i][j];
  }
  return out;
}

std::string ColorM::String() const {
  std::string s = "[";
  for (size_t i = 0; i < 4; ++i) {
    if (i > 0) s += ", ";
    s += fmt::format("[{:f}, {:f}, {:f}, {:f}, {:f}]", body_[i][0], body_[i][1], body_[i][2], body_[i][3],
                     translation_[i]);
  }
  return s + "]";
}

}  // namespace engine::affine
