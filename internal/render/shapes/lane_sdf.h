// Enemy routes as distance-field lanes: seven rails round the centre line,
// evaluated per pixel over tiles that each see at most 48 segments. A lane
// is drawn whole or not at all: false means the caller draws its polyline
// fallback.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/error.h"
#include "internal/render/shapes/rect_effect.h"
#include "internal/render/shapes/shapes.h"

namespace lq::shapes {

struct LanePoint {
  double x, y;
};

// Outer, shadow, base, edge, deck, channel, floor.
using LanePalette = std::array<Color, 7>;

// A tile: destination pixels, min inclusive, max exclusive.
struct LaneTile {
  int64_t minX, minY, maxX, maxY;
};

// Cuts a tile in two across its longer side; false when it is 2 × 2 or less.
bool SplitLaneSDFTile(const LaneTile& t, LaneTile& first, LaneTile& second);

class LaneSDFRenderer {
 public:
  static constexpr int kMaxSegments = 48;
  explicit LaneSDFRenderer(std::unique_ptr<engine::Shader> shader);

  bool DrawLane(engine::Image* dst, std::span<const LanePoint> points, const LanePalette& palette);
  // The same with the start cap clipped, so the spawn breach owns the end.
  bool DrawSpawnLane(engine::Image* dst, std::span<const LanePoint> points, const LanePalette& palette);
  // Room for that many points, and the destination's scratch for one quad
  // and the record, so drawing a lane allocates nothing.
  void PreparePathCapacity(engine::Image* dst, int64_t pointCount);
  void TrimEncounterMemory();

  engine::Shader* Shader() const { return fx_.shader(); }
  size_t PointCapacity() const { return pointX_.capacity(); }
  // Tiles drawn by the latest lane, for tests.
  int64_t LastTiles() const { return lastTiles_; }
  int64_t LastTileSide() const { return lastTileSide_; }

 private:
  bool drawLane(engine::Image* dst, std::span<const LanePoint> points, const LanePalette& palette, bool clipStart);
  bool segmentIntersectsTile(size_t i, const LaneTile& t, double m) const;
  int tileSegmentCount(const LaneTile& t, double m) const;
  bool canDrawTile(const LaneTile& t, double m) const;
  void drawTile(engine::Image* dst, const LaneTile& t, double m);

  RectEffect<228> fx_;
  std::vector<double> pointX_, pointY_;
  int64_t lastTiles_ = 0, lastTileSide_ = 0;
};

base::Status InitLaneSDFShader();
LaneSDFRenderer* LaneSDF();
void ClearLaneSDF();

}  // namespace lq::shapes
