// The end of a crisp UI frame (direct replay or the layered path), the
// composite of the layer's regions, and the flushes that keep queued text
// under the panels painted over it.
#include <cmath>

#include "internal/gscale/gscale.h"
#include "internal/ui/crisp_state.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/text_cache_arena.h"

namespace lq::ui {
namespace {

void forgetImages() {
  auto& f = crispFrame();
  f.target = f.layer = nullptr;
}

void compositeCrispUIRegion(engine::Image* destination, engine::Image* layer, const Rect& region,
                            const engine::DrawImageOptions* options) {
  if (destination == nullptr || layer == nullptr || destination == layer) return;
  const Rect layerBounds = layer->Bounds();
  const Rect r = region.Intersect(layerBounds);
  if (r.Empty()) return;
  auto& f = crispFrame();
  engine::Image* view = layer->SubImageInto(&f.compositeView, r);
  if (view != nullptr) {
    engine::DrawImageOptions o = options != nullptr ? *options : engine::DrawImageOptions{};
    o.GeoM.Reset();
    o.GeoM.Translate(static_cast<double>(r.Min.X - layerBounds.Min.X), static_cast<double>(r.Min.Y - layerBounds.Min.Y));
    if (options != nullptr) o.GeoM.Concat(options->GeoM);
    destination->DrawImage(view, &o);
  }
  f.compositeView.Reset();
}

Rect readableRegionBounds(engine::Image* destination, double x, double y, double w, double h) {
  auto& f = crispFrame();
  if (destination == nullptr || f.layer == nullptr || !(w > 0) || !(h > 0)) return {};
  const double L = gscale::LayoutScale();
  const Rect r = engine::image::Rect(static_cast<int64_t>(std::floor(x * L)), static_cast<int64_t>(std::floor(y * L)),
                                     static_cast<int64_t>(std::ceil((x + w) * L)),
                                     static_cast<int64_t>(std::ceil((y + h) * L)));
  return r.Intersect(destination->Bounds()).Intersect(f.layer->Bounds());
}

bool flushableTarget(engine::Image* destination) {
  auto& f = crispFrame();
  return f.target != nullptr && f.layer != nullptr && destination == f.target && destination != f.layer;
}

}  // namespace

std::pair<std::span<const Rect>, bool> FinishCrispUIFrameForDirectReplay(bool allowDirect) {
  auto& f = crispFrame();
  if (!allowDirect) f.layered = true;
  if (f.layered) return {FinishCrispUIFrameRegions(), false};
  f.compositeRegions.clear();
  if (f.target != nullptr && f.layer != nullptr) {
    forgetImages();
    f.tilesActive = f.layered = false;
    // The queue and the frame arena stay for the replay after post-processing.
    f.replayPending = !f.queue.empty();
    return {f.compositeRegions, f.replayPending};
  }
  forgetImages();
  releaseCrispUICommands();
  f.replayPending = f.tilesActive = f.layered = false;
  endFrameArena();
  return {f.compositeRegions, false};
}

std::span<const Rect> FinishCrispUIFrameRegions() {
  auto& f = crispFrame();
  if (f.target != nullptr && f.layer != nullptr) {
    drainCrispUICommands();
    buildCrispUIRegions();
  } else {
    f.compositeRegions.clear();
  }
  forgetImages();
  releaseCrispUICommands();
  f.replayPending = f.tilesActive = f.layered = false;
  endFrameArena();
  return f.compositeRegions;
}

void ReplayCrispUICommands(engine::Image* destination) {
  auto& f = crispFrame();
  if (f.replayPending) {
    drawCrispUICommands(destination);
    releaseCrispUICommands();
    f.replayPending = false;
  }
  endFrameArena();
}

void CompositeCrispUIRegions(engine::Image* destination, engine::Image* layer, std::span<const Rect> regions,
                             const engine::DrawImageOptions* options) {
  for (const Rect& r : regions) compositeCrispUIRegion(destination, layer, r, options);
}

void FlushReadableLayer(engine::Image* destination) {
  if (!flushableTarget(destination)) return;
  auto& f = crispFrame();
  f.layered = true;
  drainCrispUICommands();
  buildCrispUIRegions();
  CompositeCrispUIRegions(destination, f.layer, f.compositeRegions, nullptr);
  clearCrispUIRegions(f.compositeRegions);
  f.grid.clearFlags(f.grid.active);
  f.tilesActive = false;
}

void FlushReadableRegions(engine::Image* destination, std::span<const SurfaceRect> rects) {
  if (!flushableTarget(destination) || rects.empty()) return;
  bool any = false;
  for (const auto& r : rects) any = any || !readableRegionBounds(destination, r.X, r.Y, r.W, r.H).Empty();
  if (!any) return;
  auto& f = crispFrame();
  f.layered = true;
  drainCrispUICommands();
  buildCrispUIRegions();
  for (const auto& rect : rects) {
    const Rect b = readableRegionBounds(destination, rect.X, rect.Y, rect.W, rect.H);
    if (b.Empty()) continue;
    f.flushPieces.clear();
    for (const Rect& region : f.compositeRegions) {
      if (const Rect piece = region.Intersect(b); !piece.Empty()) f.flushPieces.push_back(piece);
    }
    CompositeCrispUIRegions(destination, f.layer, f.flushPieces, nullptr);
    clearCrispUIRegions(f.flushPieces);
  }
}

void FlushReadableRegion(engine::Image* destination, double x, double y, double w, double h) {
  const SurfaceRect r{x, y, w, h};
  FlushReadableRegions(destination, std::span(&r, 1));
}

}  // namespace lq::ui
