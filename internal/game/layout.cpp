#include "internal/game/layout.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "internal/game/safe_area.h"
#include "internal/game/screen.h"
#include "internal/gscale/gscale.h"

namespace lq::game {

int64_t RefWidth = 1920, RefHeight = 1080;
int64_t BaseRefWidth = 1920, BaseRefHeight = 1080;
int64_t GameAreaX = 300, GameAreaY = 70, GameAreaW = 1600, GameAreaH = 990;
int64_t ContentOffsetX = 0, ContentOffsetY = 0;
int64_t TopBarHeight = 60, FooterHeight = 72;
int64_t MinTouchTarget = 42;
int64_t PhysWidth = 1920, PhysHeight = 1080;
int64_t OutputWidth = 1920, OutputHeight = 1080;
int64_t LastOutsideWidth = 1920, LastOutsideHeight = 1080;
double SSAAFactor = 1.0;
double RenderScale = 1.0;
int64_t TabletPixelBudget = 0;
frozenPhoneLayoutRecord frozenPhoneLayout;

namespace {

struct classLayout {
  int64_t baseW, baseH;
  int64_t areaX, areaY, areaW, areaH;
  int64_t topBar, footer, minTouch, safeBottom;
};

constexpr classLayout kDesktop{1920, 1080, 300, 70, 1600, 990, 60, 72, 42, 0};
constexpr classLayout kTablet{1920, 1080, 280, 64, 1620, 986, 56, 72, 44, 0};
constexpr classLayout kPhone{1280, 720, 120, 90, 1160, 596, 90, 0, 62, 34};

void setGameArea(int64_t x, int64_t y, int64_t w, int64_t h) {
  GameAreaX = x;
  GameAreaY = y;
  GameAreaW = w;
  GameAreaH = h;
}

const classLayout& currentClassLayout() {
  if (IsPhone()) return kPhone;
  if (IsTablet()) return kTablet;
  return kDesktop;
}

int64_t truncInt(double v) { return static_cast<int64_t>(v); }

// Extends the canvas along one axis so it has the window's aspect ratio;
// an extension of one unit or less is ignored.
void extendCanvasToWindow(double w, double h, const classLayout& c) {
  const double s = std::min(w / static_cast<double>(BaseRefWidth), h / static_cast<double>(BaseRefHeight));
  const double windowAspect = w / h;
  const double baseAspect = static_cast<double>(BaseRefWidth) / static_cast<double>(BaseRefHeight);
  if (windowAspect > baseAspect) {
    const double extra = w / s - static_cast<double>(BaseRefWidth);
    if (extra > 1.0) {
      GameAreaW = truncInt(static_cast<double>(c.areaW) + extra);
      RefWidth = truncInt(static_cast<double>(BaseRefWidth) + extra);
    }
  } else if (windowAspect < baseAspect) {
    const double extra = h / s - static_cast<double>(BaseRefHeight);
    if (extra > 1.0) {
      GameAreaH = truncInt(static_cast<double>(c.areaH) + extra);
      RefHeight = truncInt(static_cast<double>(BaseRefHeight) + extra);
    }
  }
}

std::pair<int64_t, int64_t> mobileRenderSize(int64_t w, int64_t h, int64_t budget) {
  if (budget <= 0 || w * h <= budget) return {w, h};
  const double s = std::sqrt(static_cast<double>(budget) / static_cast<double>(w * h));
  return {std::max<int64_t>(1, truncInt(static_cast<double>(w) * s)),
          std::max<int64_t>(1, truncInt(static_cast<double>(h) * s))};
}

void recalcDesktopOrTablet(int64_t w, int64_t h) {
  const classLayout& c = currentClassLayout();
  double k = SSAAFactor;
  int64_t pixW = w, pixH = h;
  if (IsTablet() && TabletPixelBudget > 0) {
    k = 1.0;
    std::tie(pixW, pixH) = mobileRenderSize(w, h, TabletPixelBudget);
  }
  auto [rt, ok] = calculateRenderTargetLayout(pixW, pixH, BaseRefWidth, BaseRefHeight, RenderScale, k);
  if (!ok) return;
  LastOutsideWidth = w;
  LastOutsideHeight = h;
  PhysWidth = rt.PhysW;
  PhysHeight = rt.PhysH;
  OutputWidth = rt.OutputW;
  OutputHeight = rt.OutputH;
  gscale::SetLayoutScale(rt.Scale);

  RefWidth = BaseRefWidth;
  RefHeight = BaseRefHeight;
  ContentOffsetX = ContentOffsetY = 0;
  GameAreaW = c.areaW;
  GameAreaH = c.areaH;
  extendCanvasToWindow(static_cast<double>(w), static_cast<double>(h), c);
  refreshSafeAreaForCurrentLayout();

  const double load = static_cast<double>(rt.PhysW) * static_cast<double>(rt.PhysH) / 1e6;
  LQ_LOG(
      "[LAYOUT] RecalcLayout: phys={}x{} (ssaa={:.1f}x, renderScale={:.2f}, base={}x{}, mfx={}x{}) scale={:.3f} "
      "ref={}x{} gameArea={}x{} fragmentLoad={:.2f}Mpx ({:.2f}x @1080p)",
      rt.PhysW, rt.PhysH, rt.SSAA, rt.RenderScale, rt.BaseW, rt.BaseH, rt.ScaledW, rt.ScaledH,
      gscale::LayoutScale(), RefWidth, RefHeight, GameAreaW, GameAreaH, load, load / 2.0736);
}

void recalcPhone(int64_t w, int64_t h) {
  if (frozenPhoneLayout.Valid && LastOutsideWidth > 0 && LastOutsideHeight > 0) {
    const double ratio = (static_cast<double>(w) / static_cast<double>(h)) /
                         (static_cast<double>(LastOutsideWidth) / static_cast<double>(LastOutsideHeight));
    if (std::abs(ratio - 1) < 1e-12) {
      LastOutsideWidth = w;
      LastOutsideHeight = h;
      refreshSafeAreaForCurrentLayout();
      return;
    }
  }
  LastOutsideWidth = w;
  LastOutsideHeight = h;
  auto [cw, ch] = phoneCanvasSize(static_cast<double>(w), static_cast<double>(h));
  PhysWidth = truncInt(std::ceil(cw));
  PhysHeight = truncInt(std::ceil(ch));
  if (PhysWidth < 1) PhysWidth = BaseRefWidth;
  if (PhysHeight < 1) PhysHeight = BaseRefHeight;
  OutputWidth = RefWidth = PhysWidth;
  OutputHeight = RefHeight = PhysHeight;
  // One render-target pixel is one reference unit; the engine scales the
  // target to the screen.
  gscale::SetLayoutScale(1.0);
  ContentOffsetX = std::max<int64_t>(0, (RefWidth - BaseRefWidth) / 2);
  ContentOffsetY = std::max<int64_t>(0, (RefHeight - BaseRefHeight) / 2);
  setGameArea(ContentOffsetX + kPhone.areaX, ContentOffsetY + kPhone.areaY, kPhone.areaW, kPhone.areaH);
  if (frozenPhoneLayout.Valid) {
    ContentOffsetX = frozenPhoneLayout.ContentOffsetX;
    ContentOffsetY = frozenPhoneLayout.ContentOffsetY;
    setGameArea(frozenPhoneLayout.GameAreaX, frozenPhoneLayout.GameAreaY, frozenPhoneLayout.GameAreaW,
                frozenPhoneLayout.GameAreaH);
  }
  refreshSafeAreaForCurrentLayout();
  LQ_LOG("[LAYOUT] RecalcLayout phone: outside={}x{} canvas={}x{} contentOffset=({},{}) gameArea=({},{}) {}x{}", w, h,
         RefWidth, RefHeight, ContentOffsetX, ContentOffsetY, GameAreaX, GameAreaY, GameAreaW, GameAreaH);
}

}  // namespace

bool finiteLayoutScale(double v) { return std::isfinite(v); }

void InitLayout() {
  frozenPhoneLayout = {};
  resetNativeSafeArea();
  ContentOffsetX = ContentOffsetY = 0;
  SafeInsetLeft = SafeInsetTop = SafeInsetRight = SafeInsetBottom = 0;
  const classLayout& c = currentClassLayout();
  BaseRefWidth = c.baseW;
  BaseRefHeight = c.baseH;
  setGameArea(c.areaX, c.areaY, c.areaW, c.areaH);
  TopBarHeight = c.topBar;
  FooterHeight = c.footer;
  MinTouchTarget = c.minTouch;
  SafeInsetBottom = c.safeBottom;
  RefWidth = PhysWidth = OutputWidth = LastOutsideWidth = c.baseW;
  RefHeight = PhysHeight = OutputHeight = LastOutsideHeight = c.baseH;
  gscale::SetLayoutScale(1.0);
  LQ_LOG("[LAYOUT] Screen class {}: {}x{}, game area ({},{}) {}x{}", CurrentScreenClass, BaseRefWidth, BaseRefHeight,
         GameAreaX, GameAreaY, GameAreaW, GameAreaH);
}

void RecalcLayout(int64_t outsideW, int64_t outsideH) {
  if (outsideW < 1 || outsideH < 1) return;
  if (IsPhone()) {
    recalcPhone(outsideW, outsideH);
  } else {
    recalcDesktopOrTablet(outsideW, outsideH);
  }
}

std::pair<renderTargetLayout, bool> calculateRenderTargetLayout(int64_t baseW, int64_t baseH, int64_t refW,
                                                                int64_t refH, double renderScale, double ssaa) {
  if (baseW < 1 || baseH < 1 || refW < 1 || refH < 1) return {renderTargetLayout{}, false};
  renderTargetLayout r;
  r.BaseW = baseW;
  r.BaseH = baseH;
  r.RenderScale = (finiteLayoutScale(renderScale) && renderScale > 0 && renderScale < 1) ? renderScale : 1.0;
  r.ScaledW = baseW;
  r.ScaledH = baseH;
  if (r.RenderScale < 1.0) {
    r.ScaledW = std::max<int64_t>(1, truncInt(static_cast<double>(baseW) * r.RenderScale));
    r.ScaledH = std::max<int64_t>(1, truncInt(static_cast<double>(baseH) * r.RenderScale));
  }
  r.SSAA = (finiteLayoutScale(ssaa) && ssaa >= 1.0) ? ssaa : 1.0;
  r.PhysW = std::max<int64_t>(1, truncInt(static_cast<double>(r.ScaledW) * r.SSAA));
  r.PhysH = std::max<int64_t>(1, truncInt(static_cast<double>(r.ScaledH) * r.SSAA));
  r.Scale = std::min(static_cast<double>(r.PhysW) / static_cast<double>(refW),
                     static_cast<double>(r.PhysH) / static_cast<double>(refH));
  r.OutputW = baseW;
  r.OutputH = baseH;
  return {r, true};
}

std::pair<double, double> phoneCanvasSize(double outsideW, double outsideH) {
  if (frozenPhoneLayout.Valid) {
    return fittedPhoneCanvasSize(outsideW, outsideH, frozenPhoneLayout.CanvasW, frozenPhoneLayout.CanvasH);
  }
  return fittedPhoneCanvasSize(outsideW, outsideH, 1280, 720);
}

std::pair<double, double> fittedPhoneCanvasSize(double outsideW, double outsideH, int64_t baseW, int64_t baseH) {
  const std::pair<double, double> base{static_cast<double>(baseW), static_cast<double>(baseH)};
  if (!(outsideW > 0) || !(outsideH > 0) || !std::isfinite(outsideW) || !std::isfinite(outsideH)) return base;
  const double s = std::min(outsideW / base.first, outsideH / base.second);
  if (s > 0 && std::isfinite(s)) return {outsideW / s, outsideH / s};
  return base;
}

GameplayCanvas GameplayCanvasSize() {
  return {frozenPhoneLayout.CanvasW, frozenPhoneLayout.CanvasH, frozenPhoneLayout.Valid};
}

}  // namespace lq::game
