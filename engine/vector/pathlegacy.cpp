// Plain triangle geometry from a path: a fan per flattened sub-path, for
// callers that draw their own triangles with a winding fill rule.
#include <cmath>

#include "base/fatal.h"
#include "engine/vector/path.h"

namespace engine::vector {

void flatPath::appendPoint(point p) {
  if (closed) base::Fatal("vector: a closed flatPath cannot append a new point");
  if (!points.empty()) {
    point last = points.back();
    if (std::fabs(last.x - p.x) < 0.01f && std::fabs(last.y - p.y) < 0.01f) return;
  }
  points.push_back(p);
}

void Path::appendNewFlatPath(point p) {
  if (flatPathCount_ < flatPaths_.size()) {
    flatPaths_[flatPathCount_].reset();
  } else {
    flatPaths_.emplace_back();
  }
  flatPaths_[flatPathCount_++].appendPoint(p);
}

void Path::appendFlatPathPointsForLine(point p) {
  if (flatPathCount_ == 0 || flatPaths_[flatPathCount_ - 1].closed) {
    appendNewFlatPath(p);
    return;
  }
  flatPaths_[flatPathCount_ - 1].appendPoint(p);
}

void Path::appendFlatPathPointsForQuad(point p0, point p1, point p2, int level) {
  if (level > 10) return;
  if (isPointCloseToSegment(p1.x, p1.y, p0.x, p0.y, p2.x, p2.y, 0.5f)) {
    appendFlatPathPointsForLine(p2);
    return;
  }
  point m01 = {(p0.x + p1.x) * 0.5f, (p0.y + p1.y) * 0.5f};
  point m12 = {(p1.x + p2.x) * 0.5f, (p1.y + p2.y) * 0.5f};
  point mid = {(m01.x + m12.x) * 0.5f, (m01.y + m12.y) * 0.5f};
  appendFlatPathPointsForQuad(p0, m01, mid, level + 1);
  appendFlatPathPointsForQuad(mid, m12, p2, level + 1);
}

void Path::closeFlatPath() {
  if (flatPathCount_ > 0) flatPaths_[flatPathCount_ - 1].close();
}

const std::vector<flatPath>& Path::ensureFlatPaths() {
  if (flatPathCount_ > 0 || subPathCount_ == 0) return flatPaths_;
  for (std::size_t i = 0; i < subPathCount_; ++i) {
    const subPath& s = subPaths_[i];
    appendNewFlatPath(s.start);
    point cur = s.start;
    for (const op& o : s.ops) {
      if (o.typ == opTypeLineTo) {
        appendFlatPathPointsForLine(o.p1);
        cur = o.p1;
      } else {
        appendFlatPathPointsForQuad(cur, o.p1, o.p2, 0);
        cur = o.p2;
      }
    }
    if (s.closed) closeFlatPath();
  }
  return flatPaths_;
}

void Path::AppendVerticesAndIndicesForFilling(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
  ensureFlatPaths();
  auto base = static_cast<std::uint32_t>(vertices.size());
  for (std::size_t i = 0; i < flatPathCount_; ++i) {
    const flatPath& flat = flatPaths_[i];
    if (flat.pointCount() < 3) continue;
    for (point p : flat.points) vertices.push_back({p.x, p.y, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0});
    for (std::uint32_t k = 2; k < flat.pointCount(); ++k) {
      indices.insert(indices.end(), {base, base + k - 1, base + k});
    }
    base += static_cast<std::uint32_t>(flat.pointCount());
  }
}

void Path::AppendVerticesAndIndicesForStroke(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                                             const StrokeOptions* options) {
  if (options == nullptr) return;
  Path outline;
  AddStrokeOptions stroke{*options, {}};
  outline.AddStroke(*this, &stroke);
  outline.AppendVerticesAndIndicesForFilling(vertices, indices);
}

}  // namespace engine::vector
