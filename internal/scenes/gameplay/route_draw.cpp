#include "internal/scenes/gameplay/route_draw.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "internal/render/shapes/shapes.h"

namespace lq::gameplay {
namespace {

constexpr std::array<data::RGBA, 6> kRouteColors = {{{0, 200, 255, 255},
                                                     {255, 0, 200, 255},
                                                     {0, 255, 150, 255},
                                                     {255, 150, 0, 255},
                                                     {150, 100, 255, 255},
                                                     {255, 255, 0, 255}}};

// The lane's dark body colour that the route colour is mixed into.
constexpr data::RGBA kLaneNight{10, 12, 20, 255};

std::uint8_t mixChannel(std::uint8_t a, std::uint8_t b, double f) {
  return static_cast<std::uint8_t>(std::clamp(a + (b - a) * f, 0.0, 255.0));
}

data::RGBA mix(data::RGBA a, data::RGBA b, double f, std::uint8_t alpha) {
  return {mixChannel(a.R, b.R, f), mixChannel(a.G, b.G, f), mixChannel(a.B, b.B, f), alpha};
}

struct ribbonLayer {
  double width;
  double dx, dy;
  data::RGBA colour;
};

// Outer glow, drop shadow, dark base, lit edge, deck, channel and floor: a
// raised lane whose edge carries the route colour and whose deck takes the
// preset's warm tint, so crossing routes stay apart and enemies read on top.
std::array<ribbonLayer, 7> ribbonLayers(data::RGBA c, ReadabilityStyle style) {
  const double tint = style.Tint.A / 255.0;
  return {{{58, 0, 0, {c.R, c.G, c.B, static_cast<std::uint8_t>(style.Glow ? 46 : 26)}},
           {51, 3, 4, {0, 0, 0, 120}},
           {48, 0, 0, mix(kLaneNight, c, 0.22, 255)},
           {44, 0, 0, mix(c, style.Tint, tint, 210)},
           {38, -0.9, -1.1, mix({16, 20, 32, 255}, style.Tint, 0.6 * tint, 255)},
           {18, -0.45, -0.65, mix({6, 8, 14, 255}, c, 0.35, 230)},
           {11, 0.35, 0.5, mix(c, style.Tint, 0.25 + tint, 120)}}};
}

LineJoin joinFor(std::int64_t laneStyle) { return laneStyle == kLaneMitered ? LineJoin::Miter : LineJoin::Round; }

}  // namespace

data::RGBA routeColor(std::size_t route) { return kRouteColors[route % kRouteColors.size()]; }

void buildRouteDistanceTable(std::vector<double>& dst, std::span<const geom::Vec2> points) {
  dst.resize(points.size());
  double total = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) total += points[i].Distance(points[i - 1]);
    dst[i] = total;
  }
}

double routeEndAngle(std::span<const geom::Vec2> points) {
  for (std::size_t i = points.size(); i >= 2; --i) {
    const geom::Vec2 a = points[i - 2], b = points[i - 1];
    if (a.Distance(b) > 0.001) return std::atan2(b.Y - a.Y, b.X - a.X);
  }
  return 0;
}

void drawRouteRibbonWithRenderer(engine::Image* target, std::span<const geom::Vec2> points, data::RGBA colour,
                                 std::int64_t laneStyle, ReadabilityStyle style, bool,
                                 routePathRenderer& renderer) {
  if (points.size() < 2) return;
  for (const ribbonLayer& l : ribbonLayers(colour, style)) {
    renderer.stroke(target, points, l.dx, l.dy, l.width, joinFor(laneStyle), true, l.colour);
  }
}

void drawRouteDepthRankWithRenderer(engine::Image* depth, std::span<const geom::Vec2> points,
                                    std::int64_t laneStyle, std::int64_t rank, routePathRenderer& renderer) {
  if (points.size() < 2 || rank < 1) return;
  rank = std::min<std::int64_t>(rank, 65'535);
  const data::RGBA c{static_cast<std::uint8_t>(rank % 256), static_cast<std::uint8_t>(rank / 256), 0, 255};
  renderer.stroke(depth, points, 0, 0, kRouteFootprintWidth, joinFor(laneStyle), false, c);
}

// A dark hexagonal pad rimmed in the route colour, one corner pointing along
// the route, with a lit inner ring where the core sits.
void drawRouteCorePad(engine::Image* target, double x, double y, double heading, data::RGBA colour) {
  const shapes::Color rim{colour.R, colour.G, colour.B, 220};
  const data::RGBA body = mix(kLaneNight, colour, 0.18, 255);
  shapes::DrawFilledPolygon(target, x, y, 36, 6, heading, {body.R, body.G, body.B, body.A});
  shapes::DrawPolygonOutline(target, x, y, 36, 6, heading, 3, rim);
  shapes::DrawPolygonOutline(target, x, y, 22, 6, heading, 1.5, {colour.R, colour.G, colour.B, 120});
}

}  // namespace lq::gameplay
