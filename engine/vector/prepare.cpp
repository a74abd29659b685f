// Paying for a batch's storage before the frames that fill: reserved paths,
// prepared fill contexts and warmed stencil pages.
#include <algorithm>
#include <memory>
#include <mutex>

#include "base/fatal.h"
#include "engine/vector/fill_state.h"

namespace engine::vector {

void Path::Reserve(std::int64_t subPathCount, std::int64_t opsPerSubPath) {
  if (subPathCount < 0 || opsPerSubPath < 0) base::Fatal("vector: negative path capacity");
  auto count = static_cast<std::size_t>(subPathCount);
  if (count > subPaths_.size()) subPaths_.resize(count);  // the new records stay beyond the count
  for (std::size_t i = 0; i < count; ++i) subPaths_[i].ops.reserve(static_cast<std::size_t>(opsPerSubPath));
}

void FillContext::PrepareShared(Image* dst, std::int64_t pathCount, std::int64_t subPathsPerPath,
                                std::int64_t opsPerSubPath) {
  prepare(dst, pathCount, subPathsPerPath, opsPerSubPath);
}

void FillContext::prepare(Image* dst, std::int64_t pathCount, std::int64_t subPathsPerPath,
                          std::int64_t opsPerSubPath) {
  if (dst == nullptr || pathCount < 0 || subPathsPerPath < 0 || opsPerSubPath < 0) {
    base::Fatal("vector: invalid fill preparation");
  }
  fillGlobals& g = globals();
  std::lock_guard lock(g.fillPathsM);
  init();
  if (activeDst != nullptr) finishFillPaths(activeDst);
  Image* orig = dst->originalImage();
  // The image's callback storage then has room for the one callback every
  // fill registers.
  orig->removeUsageCallback(orig->addUsageCallback(fillPathCallback));
  g.fillPathCallbackIDs.reserve(std::max<std::size_t>(g.fillPathCallbackIDs.size() + 1, 9));
  g.fillPathsStates.reserve(std::max<std::size_t>(g.fillPathsStates.size() + 1, 9));

  const auto n = static_cast<std::size_t>(pathCount);
  if (state.paths.size() < n) state.paths.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (state.paths[i] == nullptr) state.paths[i] = std::make_unique<Path>();
    state.paths[i]->Reserve(subPathsPerPath, opsPerSubPath);
  }
  state.bounds.reserve(state.bounds.size() + n);
  state.colors.reserve(state.colors.size() + n);

  const std::int64_t perPath = 3 * subPathsPerPath * (opsPerSubPath + 1);
  const std::int64_t vertexCapacity = std::max<std::int64_t>(perPath, 4);
  const std::int64_t indexCapacity = std::max<std::int64_t>(perPath, 6);
  state.vertices.clear();
  state.indices.clear();
  state.vertices.reserve(static_cast<std::size_t>(vertexCapacity));
  state.indices.reserve(static_cast<std::size_t>(indexCapacity));
  state.destinationView.ReserveDrawTriangles(4, 6);
  orig->ReserveDrawTriangles(4, 6);
  for (ImageView& view : stencilViews) view.ReserveDrawTriangles(vertexCapacity, indexCapacity);
}

void FillContext::Flush() {
  std::lock_guard lock(globals().fillPathsM);
  init();
  if (activeDst != nullptr) finishFillPaths(activeDst);
}

void FillContext::Deallocate() {
  std::lock_guard lock(globals().fillPathsM);
  init();
  if (activeDst != nullptr) finishFillPaths(activeDst);
  // Views and the batch cannot be assigned: remake them in place, which drops
  // their storage.
  for (ImageView& view : stencilViews) {
    std::destroy_at(&view);
    std::construct_at(&view);
  }
  std::destroy_at(&state);
  std::construct_at(&state);
  state.context = this;
}

void PrepareSharedAtlasRegion(Image* dst, image::Rectangle region, std::int64_t pathCount, bool antialias) {
  if (dst == nullptr || pathCount < 0) base::Fatal("vector: invalid shared atlas preparation");
  fillGlobals& g = globals();
  std::lock_guard lock(g.fillPathsM);
  g.theAtlas.prepareRegion(dst->originalImage()->Bounds(), region, pathCount, antialias);
}

}  // namespace engine::vector
