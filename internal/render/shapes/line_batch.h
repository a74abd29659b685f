// Batches of thick lines and of filled discs from the white texture, each
// drawn with one triangle draw. Storage is made at creation for the batch's
// limit; a full batch refuses (false) instead of growing. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/image.h"
#include "internal/render/shapes/shapes.h"

namespace lq::shapes {

class LineBatch {
 public:
  // Room for maxLines lines: 4 vertices and 6 indices each.
  explicit LineBatch(int64_t maxLines);

  // A quad of the width (at least one target pixel) centred on the segment;
  // a zero-length segment adds nothing and reports true.
  bool Add(double x1, double y1, double x2, double y2, double width, Color c);
  // The same, its colour fading from the first colour to the second.
  bool AddGradient(double x1, double y1, double x2, double y2, double width, Color from, Color to);
  // A horizontal bar from x1 to x2 centred on y.
  bool AddHorizontal(double x1, double x2, double y, double thickness, Color c);
  // A 32-segment ring; refused when fewer than 32 lines remain.
  bool AddCircleOutline(double x, double y, double radius, double width, Color c);

  // Everything added since the batch was last emptied; does not empty it.
  void Draw(engine::Image* target) const;
  void Reset() { count_ = 0; }
  int64_t Count() const { return count_; }
  int64_t MaxLines() const { return maxLines_; }

 private:
  void put(double ax, double ay, double bx, double by, double halfWidth, Color from, Color to);

  std::vector<engine::Vertex> vertices_;
  std::vector<uint32_t> indices_;
  int64_t count_ = 0;
  int64_t maxLines_;
};

class CircleBatch {
 public:
  // Room for maxCircles discs: 17 vertices and 48 indices each.
  explicit CircleBatch(int64_t maxCircles);

  // A filled 16-segment disc; refused when full.
  bool Add(double x, double y, double radius, Color c);
  void Draw(engine::Image* target) const;
  void Reset() { count_ = 0; }
  int64_t Count() const { return count_; }
  int64_t MaxCircles() const { return maxCircles_; }

 private:
  std::vector<engine::Vertex> vertices_;
  std::vector<uint32_t> indices_;
  int64_t count_ = 0;
  int64_t maxCircles_;
};

// The route light waves' lines (the scene makes it for 2,048 lines) and the
// rank of the route they are lighting.
struct RouteLightBatch {
  explicit RouteLightBatch(int64_t maxLines) : lines(maxLines) {}
  // No queued line and rank 0; storage stays.
  void Reset() {
    lines.Reset();
    pathRank = 0;
  }

  LineBatch lines;
  int64_t pathRank = 0;
};

}  // namespace lq::shapes
