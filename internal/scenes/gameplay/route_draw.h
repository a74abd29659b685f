// How a route looks in the route cache: its ribbon of seven stroked layers,
// the pad where it meets its core, and its footprint in the route depth
// image that tells later layers which route lies on top at a pixel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/image.h"
#include "internal/data/types.h"
#include "internal/geom/geom.h"
#include "internal/scenes/gameplay/presentation.h"
#include "internal/scenes/gameplay/route_path_renderer.h"

namespace lq::gameplay {

inline constexpr std::int64_t kLaneRounded = 0;
inline constexpr std::int64_t kLaneMitered = 1;

// The footprint a route claims in the depth image: its outermost stroke.
inline constexpr double kRouteFootprintWidth = 58;

// The route colour table; route i takes entry i mod 6.
data::RGBA routeColor(std::size_t route);

// dst becomes the running length along the route at each point (0 first);
// its storage is reused when large enough.
void buildRouteDistanceTable(std::vector<double>& dst, std::span<const geom::Vec2> points);
// Heading of the last segment longer than 0.001, searching backwards; 0
// when there is none.
double routeEndAngle(std::span<const geom::Vec2> points);

// The ribbon as seven offset strokes, outermost first. The start-clip flag
// belongs to the lane shader's form of the ribbon, which this platform does
// not have yet: strokes ignore it.
void drawRouteRibbonWithRenderer(engine::Image* target, std::span<const geom::Vec2> points, data::RGBA colour,
                                 std::int64_t laneStyle, ReadabilityStyle style, bool startClip,
                                 routePathRenderer& renderer);
// The footprint in the rank's colour (rank mod 256, rank / 256, 0, 255),
// hard-edged; ranks below 1 and routes of fewer than two points draw nothing.
void drawRouteDepthRankWithRenderer(engine::Image* depth, std::span<const geom::Vec2> points,
                                    std::int64_t laneStyle, std::int64_t rank, routePathRenderer& renderer);
// The pad under a route's end, turned to its heading.
void drawRouteCorePad(engine::Image* target, double x, double y, double heading, data::RGBA colour);

}  // namespace lq::gameplay
