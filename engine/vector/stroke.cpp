// Stroke outlines: two offset sides per sub-path, joints between segments
// and caps at open ends, to be filled with the non-zero rule.
#include <algorithm>
#include <cmath>

#include "base/fatal.h"
#include "engine/vector/fill.h"
#include "engine/vector/path.h"

namespace engine::vector {
namespace {

struct capPoints {
  point r0, r1, r2, r3, r4;
};

capPoints capControlPositions(point p, vec2 v) {
  vec2 w = v.perp();
  return {p.add(w), p.add(v).add(w), p.add(v), p.add(v).add(w.inv()), p.add(w.inv())};
}

capPoints strokeStartControlPositions(const subPath& s, float r) {
  return capControlPositions(s.start, s.startDir(0).inv().norm().mul(r));
}

capPoints strokeEndControlPositions(const subPath& s, float r) {
  std::size_t last = s.ops.size() - 1;
  return capControlPositions(s.endAtOp(last), s.endDir(last).norm().mul(r));
}

void appendCap(Path& path, const capPoints& c, float r, LineCap cap) {
  switch (cap) {
    case LineCapButt:
      path.LineTo(c.r4.x, c.r4.y);
      break;
    case LineCapRound:
      path.ArcTo(c.r1.x, c.r1.y, c.r2.x, c.r2.y, r);
      path.ArcTo(c.r3.x, c.r3.y, c.r4.x, c.r4.y, r);
      break;
    case LineCapSquare:
      path.LineTo(c.r1.x, c.r1.y);
      path.LineTo(c.r3.x, c.r3.y);
      path.LineTo(c.r4.x, c.r4.y);
      break;
  }
}

void appendParalleledLine(Path& path, point p0, point p1, float offset) {
  if (p0 == p1) base::Fatal("not reached");
  point to = p1.add((p1 - p0).perp().norm().mul(offset));
  path.LineTo(to.x, to.y);
}

bool appendParalleledLineForQuadIfNeeded(Path& path, point p0, point p1, point p2, float offset) {
  if (p0 == p1 && p1 == p2) base::Fatal("not reached");
  if (p0 == p2) return true;
  if (p0 == p1 || p1 == p2 || (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x) == 0) {
    appendParalleledLine(path, p0, p2, offset);
    return true;
  }
  return false;
}

point quadAt(point a, point b, point c, float t) {
  float u = 1 - t;
  return {u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y};
}

void doAppendParalleledQuad(Path& path, int level, point p0, point p1, point p2, float offset) {
  if (p0 == p1 && p1 == p2) return;
  if (appendParalleledLineForQuadIfNeeded(path, p0, p1, p2, offset)) return;
  point a0 = p0.add((p1 - p0).perp().norm().mul(offset));
  point a2 = p2.add((p2 - p1).perp().norm().mul(offset));
  point mb = {(0.5f * p1.x + 0.25f * p0.x) + 0.25f * p2.x, (0.5f * p1.y + 0.25f * p0.y) + 0.25f * p2.y};
  point am = mb.add((p2 - p0).perp().norm().mul(offset));
  point c = {(am.x + am.x) - (a0.x + a2.x) * 0.5f, (am.y + am.y) - (a0.y + a2.y) * 0.5f};
  if (level > 5 || !isFinite(a0) || !isFinite(c) || !isFinite(a2)) {
    path.QuadTo(c.x, c.y, a2.x, a2.y);
    return;
  }
  const float lo = std::fmax(63 * offset / 64, 0.0f);
  const float hi = 65 * offset / 64;
  bool close = true;
  for (float t : {0.25f, 0.75f}) {
    point q = quadAt(a0, c, a2, t);
    vec2 d = {(1 - t) * (p1.x - p0.x) + t * (p2.x - p1.x), (1 - t) * (p1.y - p0.y) + t * (p2.y - p1.y)};
    vec2 n = d.perp().norm();
    point e = quadAt(p0, p1, p2, t).add(n.mul(2 * offset));
    float dist2 = (q.x - e.x) * (q.x - e.x) + (q.y - e.y) * (q.y - e.y);
    if (!(lo * lo <= dist2 && dist2 <= hi * hi)) {
      close = false;
      break;
    }
  }
  if (close) {
    path.QuadTo(c.x, c.y, a2.x, a2.y);
    return;
  }
  point m01 = {(p0.x + p1.x) * 0.5f, (p0.y + p1.y) * 0.5f};
  point m12 = {(p1.x + p2.x) * 0.5f, (p1.y + p2.y) * 0.5f};
  point mid = {(m01.x + m12.x) * 0.5f, (m01.y + m12.y) * 0.5f};
  doAppendParalleledQuad(path, level + 1, p0, m01, mid, offset);
  doAppendParalleledQuad(path, level + 1, mid, m12, p2, offset);
}

void appendParalleledQuad(Path& path, point p0, point p1, point p2, float offset) {
  if (appendParalleledLineForQuadIfNeeded(path, p0, p1, p2, offset)) return;
  doAppendParalleledQuad(path, 0, p0, p1, p2, offset);
}

void addJoint(Path& path, const subPath& s, std::size_t index, bool reverse, const StrokeOptions& o) {
  const std::size_t count = s.ops.size();
  point p;
  vec2 d0;
  vec2 d1;
  if (!reverse) {
    std::size_t next = index + 1;
    if (next == count) {
      if (!s.closed) return;
      next = 0;
    }
    p = s.endAtOp(index);
    d0 = s.endDir(index).norm();
    d1 = s.startDir(next).norm();
  } else {
    std::size_t next;
    if (index == 0) {
      if (!s.closed) return;
      next = count - 1;
    } else {
      next = index - 1;
    }
    p = s.startAtOp(index);
    d0 = s.startDir(index).inv().norm();
    d1 = s.endDir(next).inv().norm();
  }
  if (d0 == d1) return;
  const float r = o.Width * 0.5f;
  point q0 = p.add(d0.perp().mul(r));
  point q1 = p.add(d1.perp().mul(r));
  if (d0.x * d1.y > d0.y * d1.x) {  // the inner side: the winding fill covers the overlap
    path.LineTo(q1.x, q1.y);
    return;
  }
  switch (o.LineJoin) {
    case LineJoinMiter: {
      double theta = std::acos(-static_cast<double>(d0.x * d1.x + d0.y * d1.y));
      auto l = static_cast<float>(std::fabs(1 / std::sin(theta / 2)));
      if (l > o.MiterLimit) {
        path.LineTo(q1.x, q1.y);
        return;
      }
      point m = crossingPointForTwoLines(q0.x, q0.y, q0.x + d0.x, q0.y + d0.y, q1.x, q1.y, q1.x + d1.x, q1.y + d1.y);
      if (isFinite(m.x) && isFinite(m.y)) path.LineTo(m.x, m.y);
      path.LineTo(q1.x, q1.y);
      return;
    }
    case LineJoinBevel:
      path.LineTo(q1.x, q1.y);
      return;
    case LineJoinRound: {
      vec2 u = (d0 - d1).norm();
      point c = p.add(u.mul(r));
      vec2 along = u.perp();
      point a = crossingPointForTwoLines(q0.x, q0.y, q0.x + d0.x, q0.y + d0.y, c.x, c.y, c.x + along.x, c.y + along.y);
      point b = crossingPointForTwoLines(q1.x, q1.y, q1.x + d1.x, q1.y + d1.y, c.x, c.y, c.x + along.x, c.y + along.y);
      if (isFinite(c) && isFinite(a) && isFinite(b)) {
        path.ArcTo(a.x, a.y, c.x, c.y, r);
        path.ArcTo(b.x, b.y, q1.x, q1.y, r);
      } else {
        path.LineTo(q1.x, q1.y);
      }
      return;
    }
  }
}

void appendParalleledPathFromSubPath(Path& path, const subPath& s, const StrokeOptions& o) {
  if (s.ops.empty()) base::Fatal("not reached");
  const float r = o.Width * 0.5f;
  for (std::size_t i = 0; i < s.ops.size(); ++i) {
    const op& cur = s.ops[i];
    point from = s.startAtOp(i);
    if (cur.typ == opTypeLineTo) {
      appendParalleledLine(path, from, cur.p1, r);
    } else {
      appendParalleledQuad(path, from, cur.p1, cur.p2, r);
    }
    addJoint(path, s, i, false, o);
  }
}

void appendParalleledPathFromSubPathReversed(Path& path, const subPath& s, const StrokeOptions& o) {
  if (s.ops.empty()) base::Fatal("not reached");
  const float r = o.Width * 0.5f;
  for (std::size_t i = s.ops.size(); i-- > 0;) {
    const op& cur = s.ops[i];
    point from = s.startAtOp(i);
    if (cur.typ == opTypeLineTo) {
      appendParalleledLine(path, cur.p1, from, r);
    } else {
      appendParalleledQuad(path, cur.p2, cur.p1, from, r);
    }
    addJoint(path, s, i, true, o);
  }
}

}  // namespace

void Path::AddStroke(Path& src, const AddStrokeOptions* options) {
  if (options == nullptr || !(options->StrokeOptions.Width > 0)) return;
  const StrokeOptions& o = options->StrokeOptions;
  const float r = o.Width * 0.5f;
  src.normalize();
  const std::size_t first = subPathCount_;
  const std::size_t n = src.subPathCount_;
  // Stroking a path into itself: each source sub-path adds at most two, so
  // with this room the source records never move while they are read.
  if (&src == this) subPaths_.reserve(std::max(subPaths_.size(), subPathCount_ + 2 * n));
  for (std::size_t i = 0; i < n; ++i) {
    const subPath& s = src.subPaths_[i];
    capPoints start = strokeStartControlPositions(s, r);
    MoveTo(start.r4.x, start.r4.y);
    appendParalleledPathFromSubPath(*this, s, o);
    capPoints end = strokeEndControlPositions(s, r);
    if (s.closed) {
      Close();
      MoveTo(end.r4.x, end.r4.y);
    } else {
      appendCap(*this, end, r, o.LineCap);
    }
    appendParalleledPathFromSubPathReversed(*this, s, o);
    if (!s.closed) appendCap(*this, start, r, o.LineCap);
    Close();
  }
  if (options->GeoM == GeoM{}) return;
  for (std::size_t i = first; i < subPathCount_; ++i) {
    subPath& s = subPaths_[i];
    auto map = [&](point& p) {
      auto [x, y] = options->GeoM.Apply(static_cast<double>(p.x), static_cast<double>(p.y));
      p = {static_cast<float>(x), static_cast<float>(y)};
    };
    map(s.start);
    for (op& o2 : s.ops) {
      map(o2.p1);
      if (o2.typ == opTypeQuadTo) map(o2.p2);
    }
  }
}

void StrokePath(Image* dst, Path& path, const StrokeOptions& strokeOptions, const DrawPathOptions* drawOptions) {
  AddStrokeOptions options{strokeOptions, {}};
  Path outline;
  outline.AddStroke(path, &options);
  FillPath(dst, outline, nullptr, drawOptions);
}

}  // namespace engine::vector
