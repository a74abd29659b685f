#include "engine/detail/quad.h"

#include "engine/internal/graphics/vertex.h"

namespace engine {

void quadVerticesFromSrcAndMatrix(std::span<float> vs, image::Rectangle sr, float a, float b, float c, float d,
                                  float tx, float ty, const std::array<float, 4>& color) {
  const float w = static_cast<float>(sr.Dx()), h = static_cast<float>(sr.Dy());
  const float sx0 = static_cast<float>(sr.Min.X), sy0 = static_cast<float>(sr.Min.Y);
  const float corners[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
  for (size_t i = 0; i < 4; ++i) {
    const float u = corners[i][0], v = corners[i][1];
    float* p = &vs[i * graphics::kVertexFloatCount];
    p[0] = a * u + b * v + tx;
    p[1] = c * u + d * v + ty;
    p[2] = sx0 + u;
    p[3] = sy0 + v;
    p[4] = color[0];
    p[5] = color[1];
    p[6] = color[2];
    p[7] = color[3];
    p[8] = p[9] = p[10] = p[11] = 0;
  }
}

}  // namespace engine
