// How much route the cache must be able to draw without allocating: every
// route of the level and every route a route-editing boss may add, each as
// long as the longest.
#include <algorithm>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

std::size_t Scene::visibleRouteCount() const { return paths.size(); }

std::pair<std::int64_t, std::int64_t> Scene::routeRenderCapacity(const EncounterCapacityPlan& plan) const {
  const std::size_t n = visibleRouteCount();
  const std::int64_t routes = std::max(static_cast<std::int64_t>(n), plan.OmegaPaths);
  std::int64_t points = std::max<std::int64_t>(2, plan.OmegaPathPoints);
  for (std::size_t i = 0; i < n; ++i) points = std::max(points, static_cast<std::int64_t>(paths[i].size()));
  return {routes, points};
}

}  // namespace lq::gameplay
