// The one reusable stroker behind the route cache: turns a route's centre
// line into the triangles of a stroke of some width and fills them into a
// cached image, anti-aliased for the visible ribbon and hard-edged for the
// route depth image. Its mesh storage is sized once at encounter entry, so
// re-rendering the cache during play allocates nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/image.h"
#include "internal/data/types.h"
#include "internal/geom/geom.h"

namespace lq::gameplay {

enum class LineJoin { Round, Miter };

class routePathRenderer {
 public:
  // Room for routes of up to maxPoints points, and the targets' own triangle
  // scratch for a stroke of that size.
  void prepare(std::int64_t maxPoints, std::span<engine::Image* const> targets);
  // Fills the stroke of points (offset, then scaled to physical pixels) of
  // the width in reference pixels; butt caps, the join's corners with a
  // miter limit of 2.5. Each pixel is covered once however the segments
  // overlap, so translucent layers stay even.
  void stroke(engine::Image* target, std::span<const geom::Vec2> points, double offsetX, double offsetY, double width,
              LineJoin join, bool visual, data::RGBA colour);
  // Gives the storage back; the next encounter prepares again.
  void deallocate();
  bool prepared = false;

 private:
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  std::uint32_t addVertex(double x, double y);
  void addSegment(geom::Vec2 a, geom::Vec2 b, double half);
  void addRoundJoin(geom::Vec2 at, double half);
  void addMiterJoin(geom::Vec2 at, geom::Vec2 dirIn, geom::Vec2 dirOut, double half);

  std::vector<engine::Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  engine::Vertex colourTemplate_;
};

}  // namespace lq::gameplay
