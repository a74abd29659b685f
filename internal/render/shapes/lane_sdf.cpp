#include "internal/render/shapes/effect_slot.h"
#include "internal/render/shapes/lane_sdf.h"

#include <algorithm>
#include <cmath>

#include "internal/gscale/gscale.h"
#include "internal/render/shapes/draw_counters.h"
#include "internal/render/shapes/effect_loader.h"

namespace lq::shapes {
namespace {


constexpr size_t kStartPoints = 512;
// Word offsets of the record.
constexpr size_t kSegmentCount = 0, kAX = 1, kAY = 49, kBX = 97, kBY = 145, kLaneScale = 193, kFeather = 194,
                 kClip = 195, kStartX = 196, kStartY = 197, kDirX = 198, kDirY = 199, kColours = 200;

}  // namespace

bool SplitLaneSDFTile(const LaneTile& t, LaneTile& first, LaneTile& second) {
  const int64_t w = t.maxX - t.minX, h = t.maxY - t.minY;
  if (w <= 2 && h <= 2) return false;
  if (h <= w && w > 2) {
    const int64_t x = t.minX + w / 2;
    first = {t.minX, t.minY, x, t.maxY};
    second = {x, t.minY, t.maxX, t.maxY};
  } else {
    const int64_t y = t.minY + h / 2;
    first = {t.minX, t.minY, t.maxX, y};
    second = {t.minX, y, t.maxX, t.maxY};
  }
  return true;
}

LaneSDFRenderer::LaneSDFRenderer(std::unique_ptr<engine::Shader> shader) : fx_(std::move(shader)) {
  pointX_.reserve(kStartPoints);
  pointY_.reserve(kStartPoints);
}

bool LaneSDFRenderer::DrawLane(engine::Image* dst, std::span<const LanePoint> points, const LanePalette& palette) {
  return drawLane(dst, points, palette, false);
}

bool LaneSDFRenderer::DrawSpawnLane(engine::Image* dst, std::span<const LanePoint> points,
                                    const LanePalette& palette) {
  return drawLane(dst, points, palette, true);
}

void LaneSDFRenderer::PreparePathCapacity(engine::Image* dst, int64_t pointCount) {
  if (pointCount > 0) {
    pointX_.reserve(static_cast<size_t>(pointCount));
    pointY_.reserve(static_cast<size_t>(pointCount));
  }
  if (dst == nullptr) return;
  dst->ReserveShaderUniforms(228);
  dst->ReserveDrawTriangles(4, 0);
}

void LaneSDFRenderer::TrimEncounterMemory() {
  for (std::vector<double>* list : {&pointX_, &pointY_}) {
    list->assign(list->capacity(), 0.0);
    if (list->capacity() > kStartPoints) {
      std::vector<double> fresh;
      fresh.reserve(kStartPoints);
      list->swap(fresh);
    } else {
      list->clear();
    }
  }
}

bool LaneSDFRenderer::segmentIntersectsTile(size_t i, const LaneTile& t, double m) const {
  const double ax = std::min(pointX_[i], pointX_[i + 1]), bx = std::max(pointX_[i], pointX_[i + 1]);
  const double ay = std::min(pointY_[i], pointY_[i + 1]), by = std::max(pointY_[i], pointY_[i + 1]);
  if (bx + m < static_cast<double>(t.minX)) return false;
  if (static_cast<double>(t.maxX) <= ax - m) return false;
  if (by + m < static_cast<double>(t.minY)) return false;
  return ay - m < static_cast<double>(t.maxY);
}

int LaneSDFRenderer::tileSegmentCount(const LaneTile& t, double m) const {
  int count = 0;
  for (size_t i = 0; i + 1 < pointX_.size(); ++i) count += segmentIntersectsTile(i, t, m);
  return count;
}

bool LaneSDFRenderer::canDrawTile(const LaneTile& t, double m) const {
  if (tileSegmentCount(t, m) <= kMaxSegments) return true;
  LaneTile a, b;
  if (!SplitLaneSDFTile(t, a, b)) return false;
  return canDrawTile(a, m) && canDrawTile(b, m);
}

void LaneSDFRenderer::drawTile(engine::Image* dst, const LaneTile& t, double m) {
  const int count = tileSegmentCount(t, m);
  if (count > kMaxSegments) {
    LaneTile a, b;
    if (!SplitLaneSDFTile(t, a, b)) return;
    drawTile(dst, a, m);
    drawTile(dst, b, m);
    return;
  }
  if (count == 0 || t.maxX <= t.minX || t.maxY <= t.minY) return;
  size_t slotIndex = 0;
  for (size_t i = 0; i + 1 < pointX_.size(); ++i) {
    if (!segmentIntersectsTile(i, t, m)) continue;
    fx_.u[kAX + slotIndex] = static_cast<float>(pointX_[i]);
    fx_.u[kAY + slotIndex] = static_cast<float>(pointY_[i]);
    fx_.u[kBX + slotIndex] = static_cast<float>(pointX_[i + 1]);
    fx_.u[kBY + slotIndex] = static_cast<float>(pointY_[i + 1]);
    ++slotIndex;
  }
  fx_.u[kSegmentCount] = static_cast<float>(slotIndex);
  fx_.drawRect(dst, static_cast<double>(t.minX), static_cast<double>(t.minY), t.maxX - t.minX, t.maxY - t.minY);
  ++lastTiles_;
  ++DrawCounters().effects;
}

bool LaneSDFRenderer::drawLane(engine::Image* dst, std::span<const LanePoint> points, const LanePalette& palette,
                               bool clipStart) {
  lastTiles_ = 0;
  if (dst == nullptr || points.size() < 2) return false;
  const double s = gscale::LayoutScale();
  const size_t n = points.size();
  pointX_.resize(n);
  pointY_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    pointX_[i] = points[i].x * s;
    pointY_[i] = points[i].y * s;
  }
  for (size_t c = 0; c < palette.size(); ++c) {
    fx_.u[kColours + 4 * c] = palette[c].R / 255.f;
    fx_.u[kColours + 4 * c + 1] = palette[c].G / 255.f;
    fx_.u[kColours + 4 * c + 2] = palette[c].B / 255.f;
    fx_.u[kColours + 4 * c + 3] = palette[c].A / 255.f;
  }
  fx_.u[kLaneScale] = static_cast<float>(s);
  fx_.u[kFeather] = 1.2f;
  fx_.u[kClip] = 0;
  if (clipStart) {
    for (size_t i = 1; i < n; ++i) {
      const double dx = pointX_[i] - pointX_[0], dy = pointY_[i] - pointY_[0];
      const double d = std::hypot(dx, dy);
      if (d > 0.000001) {
        fx_.u[kClip] = 1;
        fx_.u[kStartX] = static_cast<float>(pointX_[0]);
        fx_.u[kStartY] = static_cast<float>(pointY_[0]);
        fx_.u[kDirX] = static_cast<float>(dx / d);
        fx_.u[kDirY] = static_cast<float>(dy / d);
        break;
      }
    }
  }
  const auto [minX, maxX] = std::minmax_element(pointX_.begin(), pointX_.end());
  const auto [minY, maxY] = std::minmax_element(pointY_.begin(), pointY_.end());
  const double m = 36 * s;
  const engine::image::Rectangle b = dst->Bounds();
  const int64_t x0 = std::max<int64_t>(b.Min.X, static_cast<int64_t>(std::floor(*minX - m)));
  const int64_t y0 = std::max<int64_t>(b.Min.Y, static_cast<int64_t>(std::floor(*minY - m)));
  const int64_t x1 = std::min<int64_t>(b.Max.X, static_cast<int64_t>(std::ceil(*maxX + m)));
  const int64_t y1 = std::min<int64_t>(b.Max.Y, static_cast<int64_t>(std::ceil(*maxY + m)));
  if (x0 >= x1 || y0 >= y1) return true;
  const int64_t side = std::max<int64_t>(32, static_cast<int64_t>(std::ceil(256 * s)));
  lastTileSide_ = side;
  for (int64_t y = y0; y < y1; y += side) {
    for (int64_t x = x0; x < x1; x += side) {
      if (!canDrawTile({x, y, std::min(x + side, x1), std::min(y + side, y1)}, m)) return false;
    }
  }
  for (int64_t y = y0; y < y1; y += side) {
    for (int64_t x = x0; x < x1; x += side) drawTile(dst, {x, y, std::min(x + side, x1), std::min(y + side, y1)}, m);
  }
  return true;
}

base::Status InitLaneSDFShader() {
  auto shader = LoadEffect({"lane_sdf.glsl"}, "lane sdf", 228);
  if (!shader) return std::unexpected(base::Wrap(shader.error(), "lane sdf: shader compile"));
  EffectSlot<LaneSDFRenderer>() = std::make_unique<LaneSDFRenderer>(std::move(*shader));
  return {};
}

LaneSDFRenderer* LaneSDF() { return EffectSlot<LaneSDFRenderer>().get(); }
void ClearLaneSDF() { EffectSlot<LaneSDFRenderer>().reset(); }

}  // namespace lq::shapes
