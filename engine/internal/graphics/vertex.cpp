#include "engine/internal/graphics/vertex.h"

namespace engine::graphics {

void QuadVerticesFromDstAndSrc(std::span<float> vs, float dx0, float dy0, float dx1, float dy1, float sx0,
                               float sy0, float sx1, float sy1, float r, float g, float b, float a) {
  const float corners[4][4] = {
      {dx0, dy0, sx0, sy0},
      {dx1, dy0, sx1, sy0},
      {dx0, dy1, sx0, sy1},
      {dx1, dy1, sx1, sy1},
  };
  for (int i = 0; i < 4; ++i) {
    float* v = &vs[static_cast<size_t>(i * kVertexFloatCount)];
    v[0] = corners[i][0];
    v[1] = corners[i][1];
    v[2] = corners[i][2];
    v[3] = corners[i][3];
    v[4] = r;
    v[5] = g;
    v[6] = b;
    v[7] = a;
    v[8] = v[9] = v[10] = v[11] = 0;
  }
}

}  // namespace engine::graphics
