// Validity, bounds and normalisation of paths.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/vector/path.h"

namespace engine::vector {

bool subPath::isValid() {
  if (isCachedValidValid) return cachedValid;
  bool valid = isFinite(start);
  for (std::size_t i = 0; valid && i < ops.size(); ++i) {
    valid = isFinite(ops[i].p1) && (ops[i].typ != opTypeQuadTo || isFinite(ops[i].p2));
  }
  cachedValid = valid;
  isCachedValidValid = true;
  return valid;
}

namespace {

struct Extent {
  std::int64_t minX = std::numeric_limits<std::int64_t>::max();
  std::int64_t minY = std::numeric_limits<std::int64_t>::max();
  std::int64_t maxX = std::numeric_limits<std::int64_t>::min();
  std::int64_t maxY = std::numeric_limits<std::int64_t>::min();

  void takeX(float v) {
    minX = std::min(minX, static_cast<std::int64_t>(std::floor(static_cast<double>(v))));
    maxX = std::max(maxX, static_cast<std::int64_t>(std::ceil(static_cast<double>(v))));
  }
  void takeY(float v) {
    minY = std::min(minY, static_cast<std::int64_t>(std::floor(static_cast<double>(v))));
    maxY = std::max(maxY, static_cast<std::int64_t>(std::ceil(static_cast<double>(v))));
  }
};

// One axis of a quadratic curve: its ends, and its extreme when that lies
// inside; a nearly linear axis takes its control coordinate instead.
template <typename Take>
void takeQuadAxis(float p0, float c, float e, Take take) {
  float a = (p0 - (c + c)) + e;
  if (std::fabs(a) < 0.0625f) {
    take(p0);
    take(c);
    take(e);
    return;
  }
  float t = (p0 - c) / a;
  take(p0);
  if (0 < t && t < 1) {
    float u = 1 - t;
    take(((t + t) * u) * c + (u * u) * p0 + (t * t) * e);
  }
  take(e);
}

}  // namespace

image::Rectangle Path::Bounds() {
  Extent ext;
  for (std::size_t i = 0; i < subPathCount_; ++i) {
    subPath& s = subPaths_[i];
    if (!s.isValid()) continue;
    point cur = s.start;
    for (const op& o : s.ops) {
      if (o.typ == opTypeLineTo) {
        ext.takeX(cur.x);
        ext.takeX(o.p1.x);
        ext.takeY(cur.y);
        ext.takeY(o.p1.y);
        cur = o.p1;
      } else {
        takeQuadAxis(cur.x, o.p1.x, o.p2.x, [&](float v) { ext.takeX(v); });
        takeQuadAxis(cur.y, o.p1.y, o.p2.y, [&](float v) { ext.takeY(v); });
        cur = o.p2;
      }
    }
  }
  if (ext.minX < ext.maxX && ext.minY < ext.maxY) {
    return {{ext.minX, ext.minY}, {ext.maxX, ext.maxY}};
  }
  return {};
}

void Path::normalize() {
  for (std::size_t i = 0; i < subPathCount_; ++i) {
    subPath& s = subPaths_[i];
    point cur = s.start;
    std::size_t kept = 0;
    for (std::size_t j = 0; j < s.ops.size(); ++j) {
      op o = s.ops[j];
      if (o.typ == opTypeLineTo) {
        if (o.p1 == cur) continue;
        cur = o.p1;
      } else {
        point c = o.p1;
        point e = o.p2;
        if (e == cur) continue;
        if (c == cur || c == e) {
          o = {opTypeLineTo, e, {}};
        } else {
          float cross = (e.y - cur.y) * (c.x - cur.x) - (c.y - cur.y) * (e.x - cur.x);
          if (cross == 0) o = {opTypeLineTo, e, {}};
        }
        cur = e;
      }
      s.ops[kept++] = o;
    }
    s.ops.resize(kept);  // shrinking keeps the storage
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < subPathCount_; ++i) {
    if (subPaths_[i].ops.empty()) continue;
    if (kept != i) std::swap(subPaths_[kept], subPaths_[i]);
    ++kept;
  }
  // The records dropped or moved past the new count become empty and open,
  // each keeping storage of its own.
  for (std::size_t i = kept; i < subPathCount_; ++i) subPaths_[i].clear();
  subPathCount_ = kept;
}

}  // namespace engine::vector
