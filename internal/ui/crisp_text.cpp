#include "internal/ui/crisp_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// An engine view can only be made where the engine's own image type is
// complete; the public header does not yet provide it.
#include "engine/internal/ui/image.h"
#include "internal/gscale/gscale.h"
#include "internal/ui/crisp_state.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/text_wrap.h"
#include "internal/ui/tron_text.h"
#include "internal/ui/tronfont.h"

namespace lq::ui {
namespace {

constexpr int64_t kScratchVertices = 1024, kScratchIndices = 1536;

// A rectangle from floating corners, widened to whole pixels and ordered.
Rect outwardRect(double x0, double y0, double x1, double y1) {
  return engine::image::Rect(static_cast<int64_t>(std::floor(x0)), static_cast<int64_t>(std::floor(y0)),
                             static_cast<int64_t>(std::ceil(x1)), static_cast<int64_t>(std::ceil(y1)));
}

// Which part of the layer a draw onto destination may touch.
std::pair<Rect, bool> crispUIClip(engine::Image* destination) {
  auto& f = crispFrame();
  if (f.target == nullptr || f.layer == nullptr || destination == nullptr || destination == f.layer) return {{}, false};
  const Rect layerBounds = f.layer->Bounds();
  if (destination == f.target) return {layerBounds, true};
  if (destination->originalImage() != f.target->originalImage()) return {{}, false};
  const Rect b = destination->Bounds(), t = f.target->Bounds();
  if (b.Min == t.Min) return {{}, false};
  if (!b.Empty() && !b.In(t)) return {{}, false};
  if (b == layerBounds) return {{}, false};
  if (b.Intersect(layerBounds) != b) return {{}, false};
  return {b, true};
}

// The command's text as a frame string, so the queue never views a
// caller's temporary; empty when the arena has no room for it.
std::string_view keepForFrame(std::string_view text) {
  if (isFrameString(text)) return text;
  if (text.size() > frameArenaRoom()) return {};
  return FrameString(text);
}

bool appendCrispUICommand(engine::Image* destination, crispUIDrawCommand cmd) {
  const auto [clip, accepted] = crispUIClip(destination);
  if (!accepted) return false;
  if (cmd.kind != crispUIDrawImage) {
    cmd.text = keepForFrame(cmd.text);
    if (cmd.text.empty()) return false;
  }
  auto& f = crispFrame();
  if (f.queue.size() >= kCrispQueueCapacity) {
    f.layered = true;
    drainCrispUICommands();
  }
  cmd.clip = clip;
  f.queue.push_back(cmd);
  return true;
}

bool queueText(engine::Image* target, crispUIDrawKind kind, std::string_view text, double x, double y, double size,
               double scale, double thickness, Color a, Color b) {
  if (text.empty()) return false;
  crispUIDrawCommand cmd;
  cmd.kind = kind;
  cmd.text = text;
  cmd.x = x;
  cmd.y = y;
  cmd.size = size;
  cmd.visualScale = scale;
  cmd.thickness = thickness;
  cmd.colorA = a;
  cmd.colorB = b;
  return appendCrispUICommand(target, cmd);
}

// The physical width of a display gradient: it is drawn one upper-cased
// character at a time.
double crispTronGradientWidth(std::string_view text, double s) {
  return MeasureTronGradientText(text, s) * gscale::LayoutScale();
}

Rect crispUIImageBounds(const crispUIDrawCommand& cmd) {
  if (cmd.image == nullptr) return {};
  const Rect b = cmd.image->Bounds();
  if (b.Empty()) return {};
  const engine::GeoM g = cmd.hasImgOpts ? cmd.imageOpts.GeoM : engine::GeoM();
  const double w = static_cast<double>(b.Dx()), h = static_cast<double>(b.Dy());
  const auto p00 = g.Apply(0, 0), p10 = g.Apply(w, 0), p01 = g.Apply(0, h), p11 = g.Apply(w, h);
  double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const auto& [px, py] : {p00, p10, p01, p11}) {
    if (!std::isfinite(px) || !std::isfinite(py)) return {};
    minX = std::min(minX, px), maxX = std::max(maxX, px);
    minY = std::min(minY, py), maxY = std::max(maxY, py);
  }
  const double det = (p10.first - p00.first) * (p01.second - p00.second) -
                     (p01.first - p00.first) * (p10.second - p00.second);
  if (det == 0) return {};
  return outwardRect(minX - 1, minY - 1, maxX + 1, maxY + 1);
}

}  // namespace

crispUIFrame& crispFrame() {
  static crispUIFrame* f = [] {
    auto* made = new crispUIFrame;
    made->queue.reserve(kCrispQueueCapacity);
    made->compositeRegions.reserve(kCrispRegionCapacity);
    made->clearRegions.reserve(kCrispRegionCapacity);
    made->flushPieces.reserve(kCrispRegionCapacity);
    return made;
  }();
  return *f;
}

const crispTileGrid& crispUITiles() { return crispFrame().grid; }

namespace {

void resetCrispUITiles(engine::Image* layer) {
  auto& f = crispFrame();
  f.grid.reset(layer != nullptr ? layer->Bounds() : Rect{});
  const size_t n = static_cast<size_t>(f.grid.columns * f.grid.rows);
  for (auto* list : {&f.compositeRegions, &f.clearRegions, &f.flushPieces}) {
    if (list->capacity() < n) {
      *list = std::vector<Rect>();
      list->reserve(n);
    }
  }
}

}  // namespace

void PrepareCrispUIResources(engine::Image* layer) {
  auto& f = crispFrame();
  f.drawView.ReserveDrawTriangles(kScratchVertices, kScratchIndices);
  if (layer != nullptr) layer->ReserveDrawTriangles(kScratchVertices, kScratchIndices);
  resetCrispUITiles(layer);
}

void BeginCrispUIFrame(engine::Image* target, engine::Image* layer) {
  auto& f = crispFrame();
  f.target = target;
  f.layer = layer;
  releaseCrispUICommands();
  f.replayPending = false;
  f.compositeRegions.clear();
  f.tilesActive = f.layered = false;
  beginFrameArena();
  resetFrameLinePool();
  resetCrispUITiles(layer);
}

bool queueReadableUIText(engine::Image* target, std::string_view text, double x, double y, double size, Color c) {
  return queueText(target, crispUIDrawUIText, text, x, y, size, 0, 0, c, {});
}

bool queueReadableUITextGradient(engine::Image* target, std::string_view text, double x, double y, double size,
                                 Color first, Color second) {
  return queueText(target, crispUIDrawUITextGradient, text, x, y, size, 0, 0, first, second);
}

bool queueReadableTronText(engine::Image* target, std::string_view text, double x, double y, double size, Color c,
                           double thickness) {
  return queueText(target, crispUIDrawTronText, text, x, y, size, 0, thickness, c, {});
}

bool queueReadableTronTextScaled(engine::Image* target, std::string_view text, double x, double y, double size,
                                 double scale, Color c, double thickness) {
  if (!(scale > 0)) return false;
  return queueText(target, crispUIDrawTronText, text, x, y, size, scale, thickness, c, {});
}

bool queueReadableTronTextGradient(engine::Image* target, std::string_view text, double x, double y, double size,
                                   Color first, Color second, double thickness) {
  return queueText(target, crispUIDrawTronTextGradient, text, x, y, size, 0, thickness, first, second);
}

void DrawReadableImage(engine::Image* target, engine::Image* image, const engine::DrawImageOptions* options) {
  if (target == nullptr || image == nullptr) return;
  crispUIDrawCommand cmd;
  cmd.kind = crispUIDrawImage;
  cmd.image = image;
  if (options != nullptr) {
    cmd.imageOpts = *options;
    cmd.hasImgOpts = true;
  }
  if (!appendCrispUICommand(target, cmd)) target->DrawImage(image, options);
}

Rect crispUITextBoundsOf(std::string_view text, double x, double y, double size, bool vector, bool gradient,
                         double visualScale, double thickness) {
  const double s = EffectiveTextSize(size);
  if (text.empty() || !(s > 0) || !std::isfinite(s)) return {};
  const double L = gscale::LayoutScale();
  double w = 0, h = 0;
  if (!vector) {
    std::tie(w, h) = MeasureText(text, size);
    w *= L, h *= L;
  } else if (size > 0) {
    h = 1.35 * s * L;
    w = gradient ? crispTronGradientWidth(text, s) : MeasureTronText(text, size) * L;
  }
  if (!std::isfinite(w) || !std::isfinite(h)) return {};
  double v = 1;
  if (vector && visualScale > 0) {
    v = visualScale;
    w *= v, h *= v;
  }
  double pad = std::abs(v * s * L) + 2;
  if (vector) {
    double t = std::abs(thickness);
    if (size > 0) t *= s / size;
    pad += std::abs(t * L);
  }
  const double X = x * L, Y = y * L;
  return outwardRect(X - pad, Y - pad, X + w + pad, Y + h + pad);
}

Rect crispUICommandBounds(const crispUIDrawCommand& cmd) {
  Rect r;
  switch (cmd.kind) {
    case crispUIDrawUIText:
    case crispUIDrawUITextGradient:
    case crispUIDrawTronText:
    case crispUIDrawTronTextGradient: {
      const bool vector = cmd.kind >= crispUIDrawTronText;
      const bool gradient = cmd.kind == crispUIDrawUITextGradient || cmd.kind == crispUIDrawTronTextGradient;
      r = crispUITextBoundsOf(cmd.text, cmd.x, cmd.y, cmd.size, vector, gradient, cmd.visualScale, cmd.thickness);
      break;
    }
    case crispUIDrawImage:
      r = crispUIImageBounds(cmd);
      break;
  }
  return r.Intersect(cmd.clip).Intersect(crispFrame().grid.bounds);
}

void clearCrispUIRegions(const std::vector<Rect>& regions) {
  auto& f = crispFrame();
  for (const Rect& r : regions) {
    if (auto* v = f.layer->SubImageInto(&f.clearView, r)) v->Fill(engine::Color{});
  }
  f.clearView.Reset();
}

namespace {

void clearNewCrispUITiles() {
  auto& f = crispFrame();
  if (f.layer != nullptr) {
    f.grid.appendRegions(f.clearRegions, f.grid.fresh);
    clearCrispUIRegions(f.clearRegions);
  }
  f.grid.clearFlags(f.grid.fresh);
}

void replayCommand(engine::Image* dst, const crispUIDrawCommand& cmd) {
  switch (cmd.kind) {
    case crispUIDrawUIText:
      drawUITextRaw(dst, cmd.text, cmd.x, cmd.y, cmd.size, cmd.colorA);
      break;
    case crispUIDrawUITextGradient:
      drawUITextGradientRaw(dst, cmd.text, cmd.x, cmd.y, cmd.size, cmd.colorA, cmd.colorB);
      break;
    case crispUIDrawTronText:
      if (cmd.visualScale > 0) {
        drawTronTextScaledRaw(dst, cmd.text, cmd.x, cmd.y, cmd.size, cmd.visualScale, cmd.colorA, cmd.thickness);
      } else {
        drawTronTextRaw(dst, cmd.text, cmd.x, cmd.y, cmd.size, cmd.colorA, cmd.thickness);
      }
      break;
    case crispUIDrawTronTextGradient:
      drawTronTextGradientRaw(dst, cmd.text, cmd.x, cmd.y, cmd.size, cmd.colorA, cmd.colorB, cmd.thickness);
      break;
    case crispUIDrawImage:
      if (cmd.image != nullptr) dst->DrawImage(cmd.image, cmd.hasImgOpts ? &cmd.imageOpts : nullptr);
      break;
  }
}

}  // namespace

void buildCrispUIRegions() {
  auto& f = crispFrame();
  if (!f.tilesActive) {
    f.compositeRegions.clear();
    return;
  }
  f.grid.appendRegions(f.compositeRegions, f.grid.active);
}

void drawCrispUICommands(engine::Image* destination) {
  auto& f = crispFrame();
  if (destination == nullptr || f.queue.empty()) return;
  const Rect dstBounds = destination->Bounds();
  for (const auto& cmd : f.queue) {
    const Rect r = cmd.clip.Intersect(dstBounds);
    if (r.Empty()) continue;
    engine::Image* dst = destination;
    if (r != dstBounds) {
      dst = destination->SubImageInto(&f.drawView, r);
      if (dst == nullptr) continue;
    }
    replayCommand(dst, cmd);
  }
  f.drawView.Reset();
}

void drainCrispUICommands() {
  auto& f = crispFrame();
  if (f.layer == nullptr || f.queue.empty()) return;
  for (const auto& cmd : f.queue) {
    if (f.grid.activate(crispUICommandBounds(cmd))) f.tilesActive = true;
  }
  clearNewCrispUITiles();
  drawCrispUICommands(f.layer);
  releaseCrispUICommands();
  f.replayPending = false;
}

void releaseCrispUICommands() {
  auto& f = crispFrame();
  std::fill(f.queue.begin(), f.queue.end(), crispUIDrawCommand{});
  f.queue.clear();
}

}  // namespace lq::ui
