#include "internal/render/shapes/draw_shape.h"

#include <numbers>

#include "internal/render/shapes/glyphs.h"
#include "internal/render/shapes/hero_glyphs.h"

namespace lq::shapes {
namespace {

using namespace shapetype;
constexpr double kPi = std::numbers::pi;

void polygon(engine::Image* t, int sides, double x, double y, double size, double rotation, Color c, bool filled,
             double w) {
  if (filled) {
    DrawFilledPolygon(t, x, y, size, sides, rotation, c);
  } else {
    DrawPolygonOutline(t, x, y, size, sides, rotation, w, c);
  }
}

using HeroFilled = void (*)(engine::Image*, double, double, double, double, Color);
using HeroOutline = void (*)(engine::Image*, double, double, double, double, Color, double);
constexpr HeroFilled kHeroFilled[] = {DrawBatonFilled, DrawSnowflakeFilled, DrawCrosshairFilled, DrawAmplifierFilled,
                                      DrawMaelstromFilled};
constexpr HeroOutline kHeroOutline[] = {DrawBatonOutline, DrawSnowflakeOutline, DrawCrosshairOutline,
                                        DrawAmplifierOutline, DrawMaelstromOutline};

}  // namespace

void DrawShape(engine::Image* t, ShapeType kind, double x, double y, double size, double rotation, Color c,
               bool filled, double w) {
  switch (kind) {
    case Triangle: return polygon(t, 3, x, y, size, rotation, c, filled, w);
    case Square: return polygon(t, 4, x, y, size, rotation + kPi / 4, c, filled, w);
    case Pentagon: return polygon(t, 5, x, y, size, rotation - kPi / 2, c, filled, w);
    case Hexagon: return polygon(t, 6, x, y, size, rotation, c, filled, w);
    case Heptagon: return polygon(t, 7, x, y, size, rotation, c, filled, w);
    case Star:
      if (filled) return DrawStar(t, x, y, size, 0.4 * size, 5, rotation - kPi / 2, c);
      return DrawStarOutline(t, x, y, size, 0.4 * size, 5, rotation - kPi / 2, w, c);
    case Circle: return polygon(t, 64, x, y, size, 0, c, filled, w);
    case Diamond: return polygon(t, 4, x, y, size, rotation, c, filled, w);
    case Rectangle:
      if (filled) return DrawRectangleCenteredFilled(t, x, y, 2 * size, size, rotation, c);
      return DrawRectangleCenteredOutline(t, x, y, 2 * size, size, rotation, w, c);
    default: break;
  }
  if (kind >= Airfoil && kind <= Sentinel) return DrawNamedGlyph(t, kind, x, y, size, rotation, c, filled, w);
  if (kind >= Baton && kind <= Maelstrom) {
    const size_t hero = static_cast<size_t>(kind - Baton);
    if (filled) return kHeroFilled[hero](t, x, y, size, rotation, c);
    return kHeroOutline[hero](t, x, y, size, rotation, c, w);
  }
  if (kind >= NoteIcon && kind <= WaveIcon) DrawMusicIcon(t, kind, x, y, size, rotation, c);
}

void DrawGlowShape(engine::Image* t, ShapeType kind, double x, double y, double size, double rotation, Color c,
                   bool filled, Color glow) {
  const Color outer{glow.R, glow.G, glow.B, 35}, inner{glow.R, glow.G, glow.B, 60};
  if (filled) {
    DrawShape(t, kind, x, y, size + 6, rotation, outer, true, 0);
    DrawShape(t, kind, x, y, size + 3, rotation, inner, true, 0);
    DrawShape(t, kind, x, y, size, rotation, c, true, 0);
    return;
  }
  DrawShape(t, kind, x, y, size + 5, rotation, outer, false, 4);
  DrawShape(t, kind, x, y, size + 2, rotation, inner, false, 3);
  DrawShape(t, kind, x, y, size, rotation, c, false, 2);
}

}  // namespace lq::shapes
