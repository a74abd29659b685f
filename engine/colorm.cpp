#include "engine/colorm.h"

#include <cmath>
#include <cstring>
#include <new>
#include <type_traits>

#include "engine/internal/affine/colorm.h"

namespace engine {

static_assert(sizeof(affine::ColorM) == sizeof(std::array<std::byte, 20 * sizeof(float)>));
static_assert(alignof(affine::ColorM) <= alignof(float));
static_assert(std::is_trivially_copyable_v<affine::ColorM>);

ColorM::ColorM() { new (storage_.data()) affine::ColorM(); }

// A byte copy makes the copy's matrix: the matrix is trivially copyable.
ColorM::ColorM(const ColorM& other) { std::memcpy(storage_.data(), other.storage_.data(), storage_.size()); }

ColorM& ColorM::operator=(const ColorM& other) {
  std::memcpy(storage_.data(), other.storage_.data(), storage_.size());
  return *this;
}

const affine::ColorM& ColorM::affine() const {
  return *std::launder(reinterpret_cast<const affine::ColorM*>(storage_.data()));
}

affine::ColorM& ColorM::impl() { return *std::launder(reinterpret_cast<affine::ColorM*>(storage_.data())); }

void ColorM::Reset() { impl() = affine::ColorM(); }
std::string ColorM::String() const { return affine().String(); }
void ColorM::Concat(const ColorM& other) { impl() = affine().Concat(other.affine()); }
double ColorM::Element(int i, int j) const { return affine().Element(i, j); }
void ColorM::SetElement(int i, int j, double v) { impl() = affine().SetElement(i, j, static_cast<float>(v)); }
bool ColorM::IsInvertible() const { return affine().IsInvertible(); }
void ColorM::Invert() { impl() = affine().Invert(); }

Color ColorM::Apply(Color c) const {
  // Straight colour in, straight colour out, premultiplied again.
  std::array<float, 4> s = {0, 0, 0, 0};
  if (c.A != 0) {
    const float a = static_cast<float>(c.A);
    s = {static_cast<float>(c.R) / a, static_cast<float>(c.G) / a, static_cast<float>(c.B) / a, a / 65535.f};
  }
  const std::array<float, 4> o = affine().Apply(s);
  auto to16 = [](float v) { return static_cast<uint16_t>(std::lround(v * 65535.f)); };
  return {to16(o[0] * o[3]), to16(o[1] * o[3]), to16(o[2] * o[3]), to16(o[3])};
}

void ColorM::Scale(double r, double g, double b, double a) {
  impl() = affine().Scale(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
}

void ColorM::Translate(double r, double g, double b, double a) {
  impl() = affine().Translate(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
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
  impl() = affine().ChangeHSV(hueTheta, static_cast<float>(saturationScale), static_cast<float>(valueScale));
}

}  // namespace engine
