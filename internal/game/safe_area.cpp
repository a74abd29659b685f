#include "internal/game/safe_area.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <shared_mutex>

#include "base/log.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"

namespace lq::game {

int64_t SafeInsetLeft = 0, SafeInsetTop = 0, SafeInsetRight = 0, SafeInsetBottom = 0;
int64_t PanelAnchorLeft = 0, PanelAnchorRight = 0;
bool PanelAnchorsActive = false;
bool FallbackSafeAreaActive = false;
double PointScale = 1.0;
bool NativeMetricsActive = false;

namespace {

std::shared_mutex nativeMu;
NativeSafeArea nativeRecord;

NativeSafeArea copyNative() {
  std::shared_lock lock(nativeMu);
  return nativeRecord;
}

void applyNativePanels(const NativeSafeArea& n) {
  const int64_t left = inwardInset(n.PanelLeft, RefWidth, n.ViewWidth);
  const int64_t right = inwardInset(n.PanelRight, RefWidth, n.ViewWidth);
  if (n.PanelValid && (!PanelAnchorsActive || left != PanelAnchorLeft || right != PanelAnchorRight)) {
    LQ_LOG(
        "[LAYOUT] native panels: view={:.0f}x{:.0f} safe=L{:.1f}/R{:.1f} panel=L{:.1f}/R{:.1f} canvas={}x{} "
        "anchors=L{}/R{}",
        n.ViewWidth, n.ViewHeight, n.SafeLeft, n.SafeRight, n.PanelLeft, n.PanelRight, RefWidth, RefHeight, left,
        RefWidth - right);
  }
  PanelAnchorLeft = left;
  PanelAnchorRight = right;
  PanelAnchorsActive = n.PanelValid;
  FallbackSafeAreaActive = false;
}

}  // namespace

void PublishNativeSafeArea(const NativeSafeArea& record) {
  std::unique_lock lock(nativeMu);
  nativeRecord = record;
}

void resetNativeSafeArea() {
  {
    std::unique_lock lock(nativeMu);
    nativeRecord = {};
  }
  PointScale = 1.0;
  NativeMetricsActive = PanelAnchorsActive = FallbackSafeAreaActive = false;
  PanelAnchorLeft = PanelAnchorRight = 0;
}

int64_t inwardInset(double v, int64_t canvas, double view) {
  if (!(v > 0) || canvas <= 0 || !(view > 0)) return 0;
  const double inset = std::ceil(v * static_cast<double>(canvas) / view);
  if (!(inset > 0)) return 0;
  if (inset > static_cast<double>(canvas)) return canvas;
  return static_cast<int64_t>(inset);
}

void refreshSafeAreaForCurrentLayout() {
  if (IsDesktop()) {
    SafeInsetLeft = SafeInsetTop = SafeInsetRight = SafeInsetBottom = 0;
    PointScale = 1.0;
    NativeMetricsActive = PanelAnchorsActive = FallbackSafeAreaActive = false;
    return;
  }
  const NativeSafeArea n = copyNative();
  if (!n.Valid || !(n.ViewWidth > 0) || !(n.ViewHeight > 0)) {
    applyFallbackSafeArea();
    return;
  }
  const double canvasAspect = static_cast<double>(RefWidth) / static_cast<double>(std::max<int64_t>(1, RefHeight));
  if (std::abs(canvasAspect / (n.ViewWidth / n.ViewHeight) - 1) > 0.01) {
    applyFallbackSafeArea();
    return;
  }
  const int64_t left = inwardInset(n.SafeLeft, RefWidth, n.ViewWidth);
  const int64_t right = inwardInset(n.SafeRight, RefWidth, n.ViewWidth);
  const int64_t top = inwardInset(n.SafeTop, RefHeight, n.ViewHeight);
  const int64_t bottom = inwardInset(n.SafeBottom, RefHeight, n.ViewHeight);
  if (left + right >= RefWidth || top + bottom >= RefHeight) {
    applyFallbackSafeArea();
    return;
  }
  SafeInsetLeft = left;
  SafeInsetTop = top;
  SafeInsetRight = right;
  SafeInsetBottom = bottom;
  applyNativePanels(n);
  if (n.TouchTargetPoints > 0) {
    const double s = std::max(static_cast<double>(RefWidth) / n.ViewWidth, static_cast<double>(RefHeight) / n.ViewHeight);
    PointScale = s * n.ContentScale;
    MinTouchTarget = static_cast<int64_t>(std::ceil(PointScale * n.TouchTargetPoints));
    NativeMetricsActive = true;
  }
}

void applyFallbackSafeArea() {
  FallbackSafeAreaActive = true;
  if (!IsPhone()) {
    SafeInsetLeft = SafeInsetTop = SafeInsetRight = 0;
    SafeInsetBottom = 24;
    return;
  }
  // The base-size content block shrunk by 16 units on every side, with room
  // for a home indicator at the bottom.
  int64_t left = ContentOffsetX + 16, top = ContentOffsetY + 16;
  int64_t right = std::max<int64_t>(16, RefWidth - (BaseRefWidth + ContentOffsetX) + 16);
  int64_t bottom = std::max<int64_t>(34, RefHeight - (BaseRefHeight + ContentOffsetY) + 16);
  if (left + right >= RefWidth || top + bottom >= RefHeight) {
    left = top = right = 0;
    bottom = std::min<int64_t>(34, std::max<int64_t>(0, RefHeight - 1));
  }
  SafeInsetLeft = left;
  SafeInsetTop = top;
  SafeInsetRight = right;
  SafeInsetBottom = bottom;
}

}  // namespace lq::game
