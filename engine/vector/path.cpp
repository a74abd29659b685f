#include "engine/vector/path.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/fatal.h"

namespace engine::vector {
namespace {

constexpr float twoPi32 = 6.2831855f;
constexpr double twoPi64 = 6.2831854820251465;
constexpr double halfPi = 1.5707963267948966;
constexpr double thirdPi = 1.0471975511965979;

// Minimum and maximum that let a NaN through, so a NaN coordinate spoils the
// cubic's tolerance as it should.
float nanMin(float a, float b) { return std::isnan(a) || a < b ? a : b; }
float nanMax(float a, float b) { return std::isnan(a) || a > b ? a : b; }

bool isQuadraticCloseEnoughToCubic(point p0, point p3, point q, point c1, point c2, float tolerance) {
  for (float t : {0.25f, 0.75f}) {
    float u = 1 - t;
    float qx = u * u * p0.x + (u + u) * t * q.x + t * t * p3.x;
    float qy = u * u * p0.y + (u + u) * t * q.y + t * t * p3.y;
    float cx = u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p3.x;
    float cy = u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p3.y;
    float d2 = (qx - cx) * (qx - cx) + (qy - cy) * (qy - cy);
    if (std::isnan(d2) || d2 > tolerance * tolerance) return false;
  }
  return true;
}

point transformed(const GeoM& m, point p) {
  auto [x, y] = m.Apply(static_cast<double>(p.x), static_cast<double>(p.y));
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

point subPath::startAtOp(std::size_t i) const { return i == 0 ? start : endAtOp(i - 1); }

point subPath::endAtOp(std::size_t i) const {
  const op& o = ops[i];
  return o.typ == opTypeLineTo ? o.p1 : o.p2;
}

vec2 subPath::startDir(std::size_t i) const { return ops[i].p1 - startAtOp(i); }

vec2 subPath::endDir(std::size_t i) const {
  const op& o = ops[i];
  switch (o.typ) {
    case opTypeLineTo:
      return o.p1 - startAtOp(i);
    case opTypeQuadTo:
      return o.p2 - o.p1;
  }
  base::Fatal("not reached");
}

bool Path::currentPosition(point& p) const {
  if (subPathCount_ == 0) return false;
  const subPath& last = subPaths_[subPathCount_ - 1];
  p = last.ops.empty() ? last.start : last.endAtOp(last.ops.size() - 1);
  return true;
}

void Path::addSubPaths() {
  if (subPathCount_ == subPaths_.size()) subPaths_.emplace_back();
  ++subPathCount_;
}

void Path::resetLastSubPathCacheStates() {
  subPath& last = subPaths_[subPathCount_ - 1];
  last.isCachedValidValid = false;
}

void Path::Reset() {
  for (std::size_t i = 0; i < subPathCount_; ++i) subPaths_[i].clear();
  subPathCount_ = 0;
  resetFlatPaths();
}

void Path::MoveTo(float x, float y) {
  resetFlatPaths();
  if (subPathCount_ == 0 || !subPaths_[subPathCount_ - 1].ops.empty()) addSubPaths();
  subPath& last = subPaths_[subPathCount_ - 1];
  last.isCachedValidValid = false;
  last.start = {x, y};
  last.closed = false;
}

bool Path::beginSegment(point startIfEmpty, point end) {
  resetFlatPaths();
  if (subPathCount_ == 0) {
    addSubPaths();
    subPaths_[subPathCount_ - 1].start = startIfEmpty;
  } else if (subPaths_[subPathCount_ - 1].closed) {
    point start = subPaths_[subPathCount_ - 1].start;
    addSubPaths();
    subPaths_[subPathCount_ - 1].start = start;
  }
  resetLastSubPathCacheStates();
  point cur;
  currentPosition(cur);
  return !(cur.x == end.x && cur.y == end.y);  // zero-length segments are never stored
}

void Path::LineTo(float x, float y) {
  if (beginSegment({x, y}, {x, y})) subPaths_[subPathCount_ - 1].ops.push_back({opTypeLineTo, {x, y}, {}});
}

void Path::QuadTo(float x1, float y1, float x2, float y2) {
  if (beginSegment({x1, y1}, {x2, y2})) {
    subPaths_[subPathCount_ - 1].ops.push_back({opTypeQuadTo, {x1, y1}, {x2, y2}});
  }
}

void Path::CubicTo(float x1, float y1, float x2, float y2, float x3, float y3) {
  point p0;
  if (!currentPosition(p0)) {
    MoveTo(x1, y1);
    p0 = {x1, y1};
  }
  float minX = nanMin(nanMin(p0.x, x1), nanMin(x2, x3));
  float maxX = nanMax(nanMax(p0.x, x1), nanMax(x2, x3));
  float minY = nanMin(nanMin(p0.y, y1), nanMin(y2, y3));
  float maxY = nanMax(nanMax(p0.y, y1), nanMax(y2, y3));
  float tolerance = nanMax(maxX - minX, maxY - minY) * (1.0f / 1024);
  cubicTo({x1, y1}, {x2, y2}, {x3, y3}, tolerance, 0);
}

void Path::cubicTo(point c1, point c2, point p3, float tolerance, int depth) {
  point p0;
  currentPosition(p0);
  point q = {((-0.25f * p0.x + 0.75f * c1.x) + 0.75f * c2.x) - 0.25f * p3.x,
             ((-0.25f * p0.y + 0.75f * c1.y) + 0.75f * c2.y) - 0.25f * p3.y};
  if (depth > 5 || isQuadraticCloseEnoughToCubic(p0, p3, q, c1, c2, tolerance) || !isFinite(p0) || !isFinite(c1) ||
      !isFinite(c2) || !isFinite(p3)) {
    QuadTo(q.x, q.y, p3.x, p3.y);
    return;
  }
  auto mid = [](point a, point b) { return point{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}; };
  point m01 = mid(p0, c1);
  point m12 = mid(c1, c2);
  point m23 = mid(c2, p3);
  point m012 = mid(m01, m12);
  point m123 = mid(m12, m23);
  point m = mid(m012, m123);
  cubicTo(m01, m012, m, tolerance, depth + 1);
  cubicTo(m123, m23, p3, tolerance, depth + 1);
}

void Path::Close() {
  resetFlatPaths();
  if (subPathCount_ == 0) return;
  if (!subPaths_[subPathCount_ - 1].ops.empty()) {
    point start = subPaths_[subPathCount_ - 1].start;
    LineTo(start.x, start.y);
  }
  subPaths_[subPathCount_ - 1].closed = true;
}

void Path::ArcTo(float x1, float y1, float x2, float y2, float r) {
  point p1 = {x1, y1};
  point p2 = {x2, y2};
  point p0;
  if (!currentPosition(p0)) p0 = p1;
  if ((p0.x - x2) * (p0.x - x2) + (p0.y - y2) * (p0.y - y2) <= r * r) {
    LineTo(x2, y2);
    return;
  }
  vec2 d0 = p0 - p1;
  vec2 d1 = p2 - p1;
  if ((d0.x == 0 && d0.y == 0) || (d1.x == 0 && d1.y == 0)) {
    LineTo(x1, y1);
    return;
  }
  vec2 e0 = d0.norm();
  vec2 e1 = d1.norm();
  float dot = e0.x * e1.x + e0.y * e1.y;
  double theta = halfPi - std::asin(static_cast<double>(dot));
  if (theta == 0) {
    LineTo(x2, y2);
    return;
  }
  float dist = r / static_cast<float>(std::tan(theta / 2));
  point a = {p1.x + dist * e0.x, p1.y + dist * e0.y};
  auto angle = [](float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
  };
  if (e0.x * e1.y >= e0.y * e1.x) {
    Arc(a.x - e0.y * r, a.y + e0.x * r, r, angle(-e0.x, e0.y), angle(e1.x, -e1.y), CounterClockwise);
  } else {
    Arc(a.x + e0.y * r, a.y - e0.x * r, r, angle(e0.x, -e0.y), angle(-e1.x, e1.y), Clockwise);
  }
}

void Path::Arc(float x, float y, float r, float a0, float a1, Direction dir) {
  float start;
  float end;
  float sweep;
  auto wrap = [](float diff) {
    auto turns = static_cast<float>(std::floor(static_cast<double>(diff) / twoPi64));
    return diff - turns * twoPi32;
  };
  if (dir == Clockwise) {
    start = a0;
    end = wrap(a1 - a0) + a0;
    sweep = end - start;
  } else {
    end = a1;
    start = wrap(a0 - a1) + a1;
    sweep = start - end;
  }
  double sweep64 = sweep;
  if (sweep == 0 && a0 != a1) {
    if (dir == Clockwise) {
      end = start + twoPi32;
    } else {
      start = end + twoPi32;
    }
    sweep64 = 6.283185307179586;
  }
  if (sweep64 > halfPi) {
    const double s = start;
    const double e = end;
    if (dir == Clockwise) {
      for (double theta = s; theta < e; theta += thirdPi) {
        Arc(x, y, r, static_cast<float>(theta), static_cast<float>(std::min(theta + thirdPi, e)), dir);
      }
    } else {
      for (double theta = s; theta > e; theta -= thirdPi) {
        Arc(x, y, r, static_cast<float>(theta), static_cast<float>(std::max(theta - thirdPi, e)), dir);
      }
    }
    return;
  }
  auto s0 = static_cast<float>(std::sin(static_cast<double>(start)));
  auto k0 = static_cast<float>(std::cos(static_cast<double>(start)));
  auto s1 = static_cast<float>(std::sin(static_cast<double>(end)));
  auto k1 = static_cast<float>(std::cos(static_cast<double>(end)));
  point q0 = {k0 * r + x, s0 * r + y};
  point q3 = {k1 * r + x, s1 * r + y};
  float h = static_cast<float>(4 * std::tan(sweep64 / 4) / 3) * r;
  point c1;
  point c2;
  if (dir == Clockwise) {
    c1 = {q0.x - s0 * h, q0.y + k0 * h};
    c2 = {q3.x + s1 * h, q3.y - k1 * h};
  } else {
    c1 = {q0.x + s0 * h, q0.y - k0 * h};
    c2 = {q3.x - s1 * h, q3.y + k1 * h};
  }
  LineTo(q0.x, q0.y);
  CubicTo(c1.x, c1.y, c2.x, c2.y, q3.x, q3.y);
}

void Path::AddPath(const Path& src, const AddPathOptions* options) {
  resetFlatPaths();
  const GeoM identity;
  const GeoM& m = options != nullptr ? options->GeoM : identity;
  const std::size_t n = src.subPathCount_;
  for (std::size_t i = 0; i < n; ++i) {
    addSubPaths();  // may move src's records when src is this path: index afresh below
    subPath& to = subPaths_[subPathCount_ - 1];
    const subPath& from = src.subPaths_[i];
    to.start = transformed(m, from.start);
    to.closed = from.closed;
    to.isCachedValidValid = false;
    for (const op& o : from.ops) {
      op copy{o.typ, transformed(m, o.p1), {}};
      if (o.typ == opTypeQuadTo) copy.p2 = transformed(m, o.p2);
      to.ops.push_back(copy);
    }
  }
}

void Path::assignFrom(const Path& src) {
  Reset();
  for (std::size_t i = 0; i < src.subPathCount_; ++i) {
    addSubPaths();
    subPath& to = subPaths_[subPathCount_ - 1];
    const subPath& from = src.subPaths_[i];
    to.start = from.start;
    to.closed = from.closed;
    to.ops.assign(from.ops.begin(), from.ops.end());  // into the kept storage
  }
}

}  // namespace engine::vector
