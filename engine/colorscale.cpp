#include "engine/colorscale.h"

#include <fmt/format.h>

namespace engine {

void ColorScale::Set(float r, float g, float b, float a) {
  r_1 = r - 1;
  g_1 = g - 1;
  b_1 = b - 1;
  a_1 = a - 1;
}

void ColorScale::SetWithColor(Color c) {
  Set(static_cast<float>(c.R) / 65535.f, static_cast<float>(c.G) / 65535.f, static_cast<float>(c.B) / 65535.f,
      static_cast<float>(c.A) / 65535.f);
}

void ColorScale::Scale(float r, float g, float b, float a) {
  r_1 = (r_1 + 1) * r - 1;
  g_1 = (g_1 + 1) * g - 1;
  b_1 = (b_1 + 1) * b - 1;
  a_1 = (a_1 + 1) * a - 1;
}

void ColorScale::ScaleWithColor(Color c) {
  Scale(static_cast<float>(c.R) / 65535.f, static_cast<float>(c.G) / 65535.f, static_cast<float>(c.B) / 65535.f,
        static_cast<float>(c.A) / 65535.f);
}

std::string ColorScale::String() const { return fmt::format("({:f},{:f},{:f},{:f})", R(), G(), B(), A()); }

}  // namespace engine
