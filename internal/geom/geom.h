// Plane geometry of the simulation: points and vectors in world units, and
// the distance from a point to a segment of a route.
//
// Every product and sum is its own rounded operation, in the order written
// here, so that a route measures the same on every machine.
#pragma once

#include <cmath>
#include <utility>

namespace lq::geom {

// A point or a vector in world units; a plain value, the zero value is the origin.
struct Vec2 {
  double X = 0;
  double Y = 0;

  constexpr Vec2 Add(Vec2 o) const { return {X + o.X, Y + o.Y}; }
  constexpr Vec2 Sub(Vec2 o) const { return {X - o.X, Y - o.Y}; }
  constexpr Vec2 Scale(double f) const { return {X * f, Y * f}; }
  constexpr double LengthSq() const { return X * X + Y * Y; }
  double Length() const { return std::sqrt(LengthSq()); }

  // Unit vector in the same direction; the zero vector stays zero.
  Vec2 Normalize() const {
    const double len = Length();
    if (len == 0) return {};
    return {X / len, Y / len};
  }

  constexpr double DistanceSq(Vec2 o) const {
    const double dx = X - o.X;
    const double dy = Y - o.Y;
    return dx * dx + dy * dy;
  }
  double Distance(Vec2 o) const { return std::sqrt(DistanceSq(o)); }

  // The point a fraction t of the way to o; t is deliberately not clamped.
  constexpr Vec2 Lerp(Vec2 o, double t) const { return {X + (o.X - X) * t, Y + (o.Y - Y) * t}; }

  friend constexpr bool operator==(Vec2, Vec2) = default;
};

// Distance from p to the segment a–b, and the point of the segment closest
// to p. A segment of zero length measures to a.
std::pair<double, Vec2> ClosestPointOnSegment(Vec2 p, Vec2 a, Vec2 b);

// Only the distance of ClosestPointOnSegment.
double DistToSegment(Vec2 p, Vec2 a, Vec2 b);

}  // namespace lq::geom
