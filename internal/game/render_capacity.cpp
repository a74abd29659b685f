#include "internal/game/render_capacity.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <shared_mutex>

#include "internal/game/layout.h"
#include "internal/game/screen.h"

namespace lq::game {
namespace {

std::shared_mutex capacityMu;
NativeViewportCapacity nativeCapacity;

int64_t ceilInt(double v) { return static_cast<int64_t>(std::ceil(v)); }

std::pair<int64_t, int64_t> phoneCapacity(const NativeViewportCapacity& n) {
  double w1 = std::ceil(std::max(1280.0, 720.0 * n.MaxAspect));
  double h1 = std::ceil(std::max(720.0, 1280.0 / n.MinAspect));
  if (frozenPhoneLayout.Valid) {
    w1 = std::max(w1, static_cast<double>(frozenPhoneLayout.CanvasW));
    h1 = std::max(h1, static_cast<double>(frozenPhoneLayout.CanvasH));
  }
  return {std::max(PhysWidth, ceilInt(std::max(w1, n.MaxAspect * h1)) + 1),
          std::max(PhysHeight, ceilInt(std::max(h1, w1 / n.MinAspect)) + 1)};
}

std::pair<int64_t, int64_t> tabletCapacity(const NativeViewportCapacity& n) {
  const double s = TabletPixelBudget == 0 && std::isfinite(SSAAFactor) ? std::max(1.0, SSAAFactor) : 1.0;
  return {std::max(PhysWidth, ceilInt(static_cast<double>(n.NativeWidth) * s)),
          std::max(PhysHeight, ceilInt(static_cast<double>(n.NativeHeight) * s))};
}

}  // namespace

void PublishNativeViewportCapacity(const NativeViewportCapacity& record) {
  std::unique_lock lock(capacityMu);
  nativeCapacity = record;
}

std::pair<int64_t, int64_t> MobileRenderCapacity() {
  if (IsDesktop()) return {PhysWidth, PhysHeight};
  NativeViewportCapacity n;
  {
    std::shared_lock lock(capacityMu);
    n = nativeCapacity;
  }
  if (!(n.MinAspect > 0) || !(n.MaxAspect > 0)) return {PhysWidth, PhysHeight};
  return IsPhone() ? phoneCapacity(n) : tabletCapacity(n);
}

}  // namespace lq::game
