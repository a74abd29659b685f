// The engine's resolution-independent outline: sub-paths of straight lines
// and quadratic curves, built by canvas-style calls. Cubic curves and arcs are
// turned into quadratic curves as they are added, so every consumer handles
// two kinds of segment. A path rebuilt every frame to the same size reuses its
// storage and allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/geom.h"
#include "engine/image.h"
#include "engine/image/rectangle.h"
#include "engine/vector/util.h"

namespace engine::vector {

enum opType : std::int64_t { opTypeLineTo = 0, opTypeQuadTo = 1 };

// Starts where the operation before it ends (the sub-path's start for the
// first). p1 is a line's end or a curve's control point; p2 a curve's end.
struct op {
  opType typ = opTypeLineTo;
  point p1;
  point p2;
};

struct subPath {
  std::vector<op> ops;
  point start;
  bool closed = false;
  bool cachedValid = false;
  bool isCachedValidValid = false;

  // Empty and open, with its storage kept.
  void clear() {
    ops.clear();
    start = {};
    closed = false;
    cachedValid = false;
    isCachedValidValid = false;
  }
  // Every point finite; cached until the sub-path changes.
  bool isValid();
  point startAtOp(std::size_t i) const;
  point endAtOp(std::size_t i) const;
  vec2 startDir(std::size_t i) const;
  // The direction at the end of operation i, not normalised.
  vec2 endDir(std::size_t i) const;
};

// One flattened sub-path: a polyline.
struct flatPath {
  std::vector<point> points;
  bool closed = false;

  std::size_t pointCount() const { return points.size(); }
  point lastPoint() const { return points.back(); }
  // Drops a point closer than 0.01 on both axes to the last one.
  void appendPoint(point p);
  void close() { closed = true; }
  void reset() {
    points.clear();
    closed = false;
  }
};

// Clockwise sweeps from the start angle to larger angles (clockwise on
// screen, y down); any other value sweeps towards smaller angles.
enum Direction : int { Clockwise = 0, CounterClockwise = 1 };

struct AddPathOptions {
  engine::GeoM GeoM;
};

enum LineCap : int { LineCapButt = 0, LineCapRound = 1, LineCapSquare = 2 };
enum LineJoin : int { LineJoinMiter = 0, LineJoinBevel = 1, LineJoinRound = 2 };

struct StrokeOptions {
  float Width = 0;  // the full width; each side is offset by half of it
  vector::LineCap LineCap = LineCapButt;
  vector::LineJoin LineJoin = LineJoinMiter;
  // The largest 1/sin(angle/2) drawn as a miter; 0 makes every miter a bevel.
  float MiterLimit = 0;
};

struct AddStrokeOptions {
  vector::StrokeOptions StrokeOptions;
  engine::GeoM GeoM;  // applied to the appended outline
};

class Path {
 public:
  void Reset();
  void MoveTo(float x, float y);
  void LineTo(float x, float y);
  void QuadTo(float x1, float y1, float x2, float y2);
  void CubicTo(float x1, float y1, float x2, float y2, float x3, float y3);
  // An arc of radius r tangent to the lines current point -> (x1, y1) and
  // (x1, y1) -> (x2, y2), after a straight line to its first tangent point.
  void ArcTo(float x1, float y1, float x2, float y2, float radius);
  // An arc about (x, y), angles in radians from +x towards +y, after a line
  // from the current point to its start.
  void Arc(float x, float y, float radius, float startAngle, float endAngle, Direction dir);
  void Close();
  // Appends transformed copies of src's sub-paths; src may be this path, whose
  // sub-paths present at the call are copied once.
  void AddPath(const Path& src, const AddPathOptions* options = nullptr);

  // Becomes a copy of src in this path's kept storage; validity caches stale,
  // no flattened form.
  void assignFrom(const Path& src);

  // Room for subPathCount sub-paths of opsPerSubPath operations each.
  void Reserve(std::int64_t subPathCount, std::int64_t opsPerSubPath);

  // The whole-pixel bounds of the valid sub-paths, curves included; empty
  // when they enclose no area.
  image::Rectangle Bounds();

  // Appends the stroke outline of src (normalised in place first), to be
  // filled with the non-zero rule. Nothing happens without options or with a
  // width of 0 or less. src may be this path.
  void AddStroke(Path& src, const AddStrokeOptions* options);

  // A triangle fan per flattened sub-path of at least 3 points, appended to
  // the caller's lists; draw them with a winding fill rule.
  void AppendVerticesAndIndicesForFilling(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);
  // The same for the stroke outline; nothing without options.
  void AppendVerticesAndIndicesForStroke(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                                         const StrokeOptions* options);

  // Removes zero-length segments, curves ending where they start and straight
  // curves (made lines), then sub-paths left without segments.
  void normalize();

  std::size_t subPathCount() const { return subPathCount_; }
  subPath& subPathAt(std::size_t i) { return subPaths_[i]; }
  const subPath& subPathAt(std::size_t i) const { return subPaths_[i]; }
  // Sub-path records kept for reuse, those beyond the count included.
  std::size_t retainedSubPathCount() const { return subPaths_.size(); }
  std::size_t flatPathCount() const { return flatPathCount_; }

 private:
  bool currentPosition(point& p) const;
  void addSubPaths();
  void resetLastSubPathCacheStates();
  // The common start of a line or curve: begins a sub-path where needed (at
  // startIfEmpty on an empty path) and says whether a segment ending at end
  // is stored.
  bool beginSegment(point startIfEmpty, point end);
  void resetFlatPaths() { flatPathCount_ = 0; }
  void cubicTo(point c1, point c2, point p3, float tolerance, int depth);

  const std::vector<flatPath>& ensureFlatPaths();
  void appendNewFlatPath(point p);
  void appendFlatPathPointsForLine(point p);
  void appendFlatPathPointsForQuad(point p0, point p1, point p2, int level);
  void closeFlatPath();

  // Records beyond subPathCount_ are empty and open; their storage is reused.
  std::vector<subPath> subPaths_;
  std::size_t subPathCount_ = 0;
  std::vector<flatPath> flatPaths_;
  std::size_t flatPathCount_ = 0;
};

}  // namespace engine::vector
