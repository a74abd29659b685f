#include "internal/scenes/gameplay/draw_support.h"

#include <cmath>

namespace lq::gameplay {

void drawShapeKind(engine::Image* target, std::int64_t kind, double x, double y, double size, double rotation,
                   shapes::Color c) {
  switch (kind) {
    case 0:
      return shapes::DrawFilledPolygon(target, x, y, size, 3, rotation, c);
    case 1:
      return shapes::DrawFilledPolygon(target, x, y, size, 4, rotation + M_PI / 4, c);
    case 2:
      return shapes::DrawFilledPolygon(target, x, y, size, 5, rotation, c);
    case 3:
      return shapes::DrawFilledPolygon(target, x, y, size, 6, rotation, c);
    case 4:
      return shapes::DrawFilledPolygon(target, x, y, size, 7, rotation, c);
    case 7:
      return shapes::DrawFilledPolygon(target, x, y, size, 4, rotation, c);
    case 8: {
      // Half as tall as wide, along the rotation.
      const double ux = std::cos(rotation) * size, uy = std::sin(rotation) * size;
      const double vx = -uy / 2, vy = ux / 2;
      shapes::DrawTriangleFilled(target, x - ux - vx, y - uy - vy, x + ux - vx, y + uy - vy, x - ux + vx,
                                 y - uy + vy, c);
      shapes::DrawTriangleFilled(target, x + ux - vx, y + uy - vy, x + ux + vx, y + uy + vy, x - ux + vx,
                                 y - uy + vy, c);
      return;
    }
    default:
      return shapes::DrawFilledPolygon(target, x, y, size, 64, rotation, c);
  }
}

}  // namespace lq::gameplay
