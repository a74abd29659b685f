#include "internal/scenes/gameplay/route_path_renderer.h"

#include <cmath>
#include <memory>

#include "internal/gscale/gscale.h"

namespace lq::gameplay {
namespace {

// A round join is a 16-sided fan; a segment a quad.
constexpr int kJoinSides = 16;
constexpr std::int64_t kVerticesPerPoint = 4 + kJoinSides + 1;
constexpr std::int64_t kIndicesPerPoint = 6 + 3 * kJoinSides;
constexpr double kMiterLimit = 2.5;

// The strokes sample the middle of a small white image, so the vertex
// colours are the stroke's colour.
engine::Image* strokeSource() {
  static const std::unique_ptr<engine::Image> white = [] {
    auto img = engine::NewImage(3, 3);
    img->Fill(engine::Color{65535, 65535, 65535, 65535});
    return img;
  }();
  return white.get();
}

geom::Vec2 leftNormal(geom::Vec2 d) { return {-d.Y, d.X}; }

}  // namespace

void routePathRenderer::prepare(std::int64_t maxPoints, std::span<engine::Image* const> targets) {
  const auto n = static_cast<std::size_t>(std::max<std::int64_t>(maxPoints, 2));
  vertices_.reserve(n * kVerticesPerPoint);
  indices_.reserve(n * kIndicesPerPoint);
  for (engine::Image* t : targets) {
    if (t != nullptr) t->ReserveDrawTriangles(static_cast<std::int64_t>(n) * kVerticesPerPoint,
                                             static_cast<std::int64_t>(n) * kIndicesPerPoint);
  }
  prepared = true;
}

void routePathRenderer::deallocate() {
  vertices_ = {};
  indices_ = {};
  prepared = false;
}

std::uint32_t routePathRenderer::addVertex(double x, double y) {
  engine::Vertex v = colourTemplate_;
  v.DstX = static_cast<float>(gscale::S(x));
  v.DstY = static_cast<float>(gscale::S(y));
  vertices_.push_back(v);
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

// Every triangle is wound the same way: under the non-zero rule two
// overlapping pieces of opposite winding would cancel into a hole.
void routePathRenderer::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const engine::Vertex &va = vertices_[a], &vb = vertices_[b], &vc = vertices_[c];
  const float cross = (vb.DstX - va.DstX) * (vc.DstY - va.DstY) - (vb.DstY - va.DstY) * (vc.DstX - va.DstX);
  if (cross < 0) std::swap(b, c);
  indices_.insert(indices_.end(), {a, b, c});
}

void routePathRenderer::addSegment(geom::Vec2 a, geom::Vec2 b, double half) {
  const geom::Vec2 n = leftNormal(b.Sub(a).Normalize()).Scale(half);
  const std::uint32_t i0 = addVertex(a.X + n.X, a.Y + n.Y), i1 = addVertex(b.X + n.X, b.Y + n.Y);
  const std::uint32_t i2 = addVertex(a.X - n.X, a.Y - n.Y), i3 = addVertex(b.X - n.X, b.Y - n.Y);
  addTriangle(i0, i1, i2);
  addTriangle(i1, i3, i2);
}

void routePathRenderer::addRoundJoin(geom::Vec2 at, double half) {
  const std::uint32_t centre = addVertex(at.X, at.Y);
  const std::uint32_t first = centre + 1;
  for (int i = 0; i < kJoinSides; ++i) {
    const double a = 2 * M_PI * i / kJoinSides;
    addVertex(at.X + half * std::cos(a), at.Y + half * std::sin(a));
  }
  for (int i = 0; i < kJoinSides; ++i) {
    addTriangle(centre, first + i, first + (i + 1) % kJoinSides);
  }
}

// Fills the wedge on both sides of the corner: a miter where the corner is
// not too sharp, else a bevel. The inner side's wedge lies inside the two
// segment quads and changes nothing.
void routePathRenderer::addMiterJoin(geom::Vec2 at, geom::Vec2 dirIn, geom::Vec2 dirOut, double half) {
  const geom::Vec2 n1 = leftNormal(dirIn), n2 = leftNormal(dirOut);
  const geom::Vec2 sum = n1.Add(n2);
  const double sumLen = std::sqrt(sum.DistanceSq({}));
  const std::uint32_t centre = addVertex(at.X, at.Y);
  for (const double side : {1.0, -1.0}) {
    const geom::Vec2 p1 = at.Add(n1.Scale(side * half)), p2 = at.Add(n2.Scale(side * half));
    const std::uint32_t i1 = addVertex(p1.X, p1.Y), i2 = addVertex(p2.X, p2.Y);
    const geom::Vec2 m = sumLen > 1e-9 ? sum.Scale(1 / sumLen) : geom::Vec2{};
    const double cosHalf = m.X * n1.X + m.Y * n1.Y;
    if (cosHalf > 1 / kMiterLimit) {
      const geom::Vec2 tip = at.Add(m.Scale(side * half / cosHalf));
      const std::uint32_t it = addVertex(tip.X, tip.Y);
      addTriangle(centre, i1, it);
      addTriangle(centre, it, i2);
    } else {
      addTriangle(centre, i1, i2);
    }
  }
}

void routePathRenderer::stroke(engine::Image* target, std::span<const geom::Vec2> points, double offsetX,
                               double offsetY, double width, LineJoin join, bool visual, data::RGBA colour) {
  if (target == nullptr || points.size() < 2 || !(width > 0)) return;
  vertices_.clear();
  indices_.clear();
  colourTemplate_ = {0, 0, 1, 1, colour.R / 255.f, colour.G / 255.f, colour.B / 255.f, colour.A / 255.f};
  const double half = width / 2;
  const geom::Vec2 off{offsetX, offsetY};
  geom::Vec2 prev = points[0].Add(off);
  geom::Vec2 prevDir{};
  bool hasDir = false;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const geom::Vec2 p = points[i].Add(off);
    if (p.DistanceSq(prev) < 1e-12) continue;
    const geom::Vec2 dir = p.Sub(prev).Normalize();
    if (hasDir) {
      if (join == LineJoin::Round) {
        addRoundJoin(prev, half);
      } else {
        addMiterJoin(prev, prevDir, dir, half);
      }
    }
    addSegment(prev, p, half);
    prev = p;
    prevDir = dir;
    hasDir = true;
  }
  if (indices_.empty()) return;
  engine::DrawTrianglesOptions o;
  o.FillRule = engine::FillRuleNonZero;
  o.AntiAlias = visual;
  target->DrawTriangles32(vertices_, indices_, strokeSource(), &o);
}

}  // namespace lq::gameplay
