// The crisp UI layer: readable text and icons drawn onto the scene target
// during a crisp frame are queued instead of rasterised there, then replayed
// at physical resolution after post-processing (direct replay), or drained
// into the crisp layer and its used tiles composited (layered path). A queue
// entry point returns false when the caller must draw at once: no frame
// running, a target the layer does not cover, empty text, or text that
// cannot be kept for the frame.
#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/image.h"
#include "internal/ui/crisp_tiles.h"
#include "internal/ui/surface_rect.h"
#include "internal/ui/text_accessibility.h"

namespace lq::ui {

// Reserves drawing scratch and sizes the tile grid for the layer (none:
// an empty grid).
void PrepareCrispUIResources(engine::Image* layer);
// Starts the frame: empties the queue, the frame arena and the line pool.
void BeginCrispUIFrame(engine::Image* target, engine::Image* layer);

bool queueReadableUIText(engine::Image* target, std::string_view text, double x, double y, double size, Color c);
bool queueReadableUITextGradient(engine::Image* target, std::string_view text, double x, double y, double size,
                                 Color first, Color second);
bool queueReadableTronText(engine::Image* target, std::string_view text, double x, double y, double size, Color c,
                           double thickness);
bool queueReadableTronTextScaled(engine::Image* target, std::string_view text, double x, double y, double size,
                                 double scale, Color c, double thickness);
bool queueReadableTronTextGradient(engine::Image* target, std::string_view text, double x, double y, double size,
                                   Color first, Color second, double thickness);
// Queues an icon among the text, or draws it at once when refused. The
// image must stay alive until the frame ends.
void DrawReadableImage(engine::Image* target, engine::Image* image, const engine::DrawImageOptions* options);

// Ends the scene's part of the frame. direct: replay later with
// ReplayCrispUICommands; regions: composite them after presenting. The
// list belongs to the layer and stays valid until the next frame start.
std::pair<std::span<const Rect>, bool> FinishCrispUIFrameForDirectReplay(bool allowDirect);
std::span<const Rect> FinishCrispUIFrameRegions();
void ReplayCrispUICommands(engine::Image* destination);
void CompositeCrispUIRegions(engine::Image* destination, engine::Image* layer, std::span<const Rect> regions,
                             const engine::DrawImageOptions* options);

// Before an opaque panel or overlay is painted over queued text: the text
// under it (or all of it) is composited into the target now and erased
// from the layer, so the panel covers it.
void FlushReadableLayer(engine::Image* destination);
void FlushReadableRegions(engine::Image* destination, std::span<const SurfaceRect> rects);
void FlushReadableRegion(engine::Image* destination, double x, double y, double w, double h);

// Exposed for tests of the layer's geometry.
Rect crispUITextBoundsOf(std::string_view text, double x, double y, double size, bool vector, bool gradient,
                         double visualScale, double thickness);
const crispTileGrid& crispUITiles();

}  // namespace lq::ui
