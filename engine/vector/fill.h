// Filling paths on the GPU. Fills aimed at one image are batched and drawn
// together when that image is next used, in three passes per path: a stencil
// pass counts triangle coverage per sample, a curve pass corrects the counts
// for quadratic curves, and a cover pass turns the counts into coverage in the
// path's colour. A fill context lets a caller pay for all of a batch's storage
// once, so that frames that fill through it allocate nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/error.h"
#include "engine/blend.h"
#include "engine/colorscale.h"
#include "engine/image.h"
#include "engine/image/rectangle.h"
#include "engine/shader.h"
#include "engine/vector/path.h"

namespace engine::vector {

enum FillRule : int { FillRuleNonZero = 0, FillRuleEvenOdd = 1 };

struct FillOptions {
  vector::FillRule FillRule = FillRuleNonZero;
};

class FillContext;

struct DrawPathOptions {
  vector::FillContext* FillContext = nullptr;
  bool AntiAlias = false;  // eight samples a pixel
  engine::ColorScale ColorScale;
  engine::Blend Blend;
};

// The pending fills of one original destination image.
struct fillPathsState {
  FillContext* context = nullptr;  // none for a pooled batch
  ImageView destinationView;
  // Copies of the batched paths; records beyond pathCount are kept for reuse.
  std::vector<std::unique_ptr<Path>> paths;
  std::size_t pathCount = 0;
  std::vector<ColorScale> colors;
  std::vector<image::Rectangle> bounds;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  bool antialias = false;
  engine::Blend blend;
  vector::FillRule fillRule = FillRuleNonZero;

  void reset();
  void addPath(const Path* path, image::Rectangle bounds, const ColorScale& color);
  void fillPaths(Image* dst);
};

// A caller-owned home for one batch. Used in place: after its first use it
// must not be copied (a copy found at another address stops the program).
class FillContext {
 public:
  FillContext() = default;
  // A copy carries the original's recorded address and nothing else, so any
  // use of a copy of a used context stops the program; a copy of a fresh
  // context is a fresh context.
  FillContext(const FillContext& other) : self(other.self) {}
  FillContext& operator=(const FillContext&) = delete;

  // Sizes the context for batches of up to pathCount paths of that shape
  // drawn into dst, with every engine buffer the passes touch.
  void PrepareShared(Image* dst, std::int64_t pathCount, std::int64_t subPathsPerPath, std::int64_t opsPerSubPath);
  // Draws the pending batch now, if any.
  void Flush();
  // Draws the pending batch, then drops every buffer and view.
  void Deallocate();

  // Internal to the fill code.
  void init();
  void prepare(Image* dst, std::int64_t pathCount, std::int64_t subPathsPerPath, std::int64_t opsPerSubPath);
  FillContext* self = nullptr;
  fillPathsState state;
  std::array<ImageView, 2> stencilViews;
  Image* activeDst = nullptr;
};

// Queues a fill of path into dst. Either options record may be absent.
void FillPath(Image* dst, const Path& path, const FillOptions* fillOptions, const DrawPathOptions* drawOptions);

// Strokes path into dst: its outline filled with the non-zero rule. The
// path is normalised in place. Builds its outline afresh on every call.
void StrokePath(Image* dst, Path& path, const StrokeOptions& strokeOptions, const DrawPathOptions* drawOptions);

// The six fill shaders, compiled ahead: stencil pass, curve pass, then the
// non-zero and even-odd cover shaders at 1 and 8 samples each.
base::Result<std::vector<Shader*>> PrepareShaders();

// Sizes, clears and warms the shared stencil pages for a batch of pathCount
// paths each fitting in region, drawn into dst with or without anti-aliasing.
void PrepareSharedAtlasRegion(Image* dst, image::Rectangle region, std::int64_t pathCount, bool antialias);

}  // namespace engine::vector
