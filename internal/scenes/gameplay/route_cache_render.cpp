// The route cache: the level's routes drawn once into an image of the
// render-target size, copied onto every frame, and drawn again only when the
// routes change or the image had to be made anew. With two or more routes a
// second image records which route lies on top at each pixel.
//
// Both images are views on render targets reserved at the render capacity,
// so a new level, a resize within the capacity or a change in the number of
// routes exchanges views instead of allocating GPU images.
#include <algorithm>

#include "internal/game/layout.h"
#include "internal/game/render_capacity.h"
#include "internal/scenes/gameplay/route_draw.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

// Reserves the target at the capacity; answers whether that made a new
// backing image.
bool reserveAt(rendertarget::Buffer& target, std::int64_t w, std::int64_t h) {
  const std::uint64_t before = target.Allocations();
  target.Reserve(w, h);
  return target.Allocations() != before;
}

bool sizeIs(engine::Image* img, std::int64_t w, std::int64_t h) {
  return img != nullptr && img->Size() == std::pair<std::int64_t, std::int64_t>{w, h};
}

std::uint64_t rootBytes(const rendertarget::Buffer& target) {
  const auto [w, h] = target.Capacity();
  return static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) * 4;
}

}  // namespace

void Scene::ensurePathCache() {
  const auto count = std::max(static_cast<std::int64_t>(visibleRouteCount()), capacityPlan.OmegaPaths);
  ensurePathCacheForCount(count);
}

// The views take the render-target size: the cache is drawn in physical
// pixels and copied one to one, and the cache refuses to draw into a view of
// any other size.
void Scene::ensurePathCacheForCount(std::int64_t count) {
  const std::int64_t w = game::PhysWidth, h = game::PhysHeight;
  if (w < 1 || h < 1) return;
  const auto [capW, capH] = game::MobileRenderCapacity();
  bool rootChanged = reserveAt(pathTargets[0], capW, capH);
  if (!sizeIs(pathCache, w, h) || rootChanged) {
    pathCache = pathTargets[0].Resize(w, h);
    pathCacheDirty = true;
  }
  if (count < 2) {
    if (pathDepthCache != nullptr) {
      pathDepthCache = nullptr;
      pathCacheDirty = true;
    }
  } else {
    const bool depthRootChanged = reserveAt(pathTargets[1], capW, capH);
    rootChanged = rootChanged || depthRootChanged;
    if (!sizeIs(pathDepthCache, w, h) || depthRootChanged) {
      pathDepthCache = pathTargets[1].Resize(w, h);
      pathCacheDirty = true;
    }
  }
  if (rootChanged && routeRenderer.prepared) prepareRouteRendering(capacityPlan);
}

void Scene::prepareRouteRendering(const EncounterCapacityPlan& plan) {
  const auto [routes, points] = routeRenderCapacity(plan);
  if (routes == 0 || pathCache == nullptr) return;
  const auto r = static_cast<std::size_t>(routes);
  routeDisplayLengths.clear();
  routeDisplayLengths.reserve(r);
  if (routeDisplayDistances.size() < r) routeDisplayDistances.resize(r);
  for (std::size_t i = 0; i < r; ++i) routeDisplayDistances[i].reserve(static_cast<std::size_t>(points));
  engine::Image* const targets[] = {pathCache, pathDepthCache};
  routeRenderer.prepare(points, targets);
  renderPathCache();
  pathCache->PrepareForRepeatedWrites();
}

void Scene::renderPathCache() {
  if (!sizeIs(pathCache, game::PhysWidth, game::PhysHeight)) {
    pathCacheDirty = true;
    return;
  }
  pathCache->Clear();
  if (pathDepthCache != nullptr) pathDepthCache->Clear();
  const std::size_t n = visibleRouteCount();
  routeDisplayLengths.resize(n);
  if (routeDisplayDistances.size() < n) routeDisplayDistances.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    buildRouteDistanceTable(routeDisplayDistances[i], paths[i]);
    routeDisplayLengths[i] = routeDisplayDistances[i].empty() ? 0 : routeDisplayDistances[i].back();
  }
  const std::int64_t lane = laneStyle();
  const ReadabilityStyle style = battlefieldReadabilityStyleForPreset(presentationPreset());
  for (std::size_t i = 0; i < n; ++i) {
    drawRouteRibbonWithRenderer(pathCache, paths[i], routeColor(i), lane, style, true, routeRenderer);
  }
  if (gameMode != GameMode::Maze) drawCorePads(n);
  if (pathDepthCache != nullptr) {
    for (std::size_t i = 0; i < n; ++i) {
      drawRouteDepthRankWithRenderer(pathDepthCache, paths[i], lane, static_cast<std::int64_t>(i) + 1,
                                     routeRenderer);
    }
  }
  pathCacheDirty = false;
}

// Routes that end together (at a shared core) get one pad, in the colour of
// the first of them.
void Scene::drawCorePads(std::size_t routes) {
  for (std::size_t i = 0; i < routes; ++i) {
    if (paths[i].size() < 2) continue;
    const geom::Vec2 end = paths[i].back();
    bool shared = false;
    for (std::size_t j = 0; j < i && !shared; ++j) {
      shared = paths[j].size() >= 2 && paths[j].back().DistanceSq(end) <= 144;
    }
    if (!shared) drawRouteCorePad(pathCache, end.X, end.Y, routeEndAngle(paths[i]), routeColor(i));
  }
}

void Scene::drawPath(engine::Image* target) {
  if (pathCache != nullptr) target->DrawImage(pathCache, nullptr);
}

// Levels keep the images for the next one: cleared, not released.
void Scene::releaseRouteCache() {
  pathCacheDirty = true;
  if (pathCache != nullptr) pathCache->Clear();
  if (pathDepthCache != nullptr) pathDepthCache->Clear();
  routeRenderer.deallocate();
}

std::uint64_t Scene::RenderTargetAllocations() {
  return pathTargets[0].Allocations() + pathTargets[1].Allocations();
}

std::uint64_t Scene::RenderTargetBytes() { return rootBytes(pathTargets[0]) + rootBytes(pathTargets[1]); }

}  // namespace lq::gameplay
