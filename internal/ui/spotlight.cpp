#include "internal/ui/spotlight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "internal/ui/easing.h"
#include "internal/ui/text_wrap.h"

namespace lq::ui {

namespace {

constexpr double kEnterSeconds = 0.18;
// Areas larger than this are pointed at by nobody: the connector would
// only cross them.
constexpr double kConnectorMaxArea = 90000;
constexpr double kConnectorMaxSide = 380;
constexpr double kDesktopMargin = 20;

bool approx(double a, double b) { return std::abs(a - b) < 0.5; }

bool sameRect(const SpotlightRect& a, const SpotlightRect& b) {
  return approx(a.X, b.X) && approx(a.Y, b.Y) && approx(a.W, b.W) && approx(a.H, b.H) &&
         a.BorderColor == b.BorderColor && a.NoPulseCircle == b.NoPulseCircle && a.NoBorderRect == b.NoBorderRect;
}

bool sameBounds(const SpotlightRect& a, const SpotlightRect& b) {
  return a.X == b.X && a.Y == b.Y && a.W == b.W && a.H == b.H && a.BorderColor == b.BorderColor &&
         a.NoPulseCircle == b.NoPulseCircle && a.NoBorderRect == b.NoBorderRect;
}

double overlapArea(double x, double y, double w, double h, double rx, double ry, double rw, double rh) {
  const double ow = std::min(x + w, rx + rw) - std::max(x, rx);
  const double oh = std::min(y + h, ry + rh) - std::max(y, ry);
  return ow > 0 && oh > 0 ? ow * oh : 0;
}

}  // namespace

bool spotlightRectsEqual(std::span<const SpotlightRect> a, std::span<const SpotlightRect> b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!sameRect(a[i], b[i])) return false;
  }
  return true;
}

double spotlightEaseOutCubic(double t) { return EaseOutCubic(Clamp01(t)); }

uint8_t spotlightScaledAlpha(double value, double maximum) {
  return static_cast<uint8_t>(Clamp01(value) * maximum);
}

std::pair<double, double> ClosestPointOnRect(double px, double py, double rx, double ry, double rw, double rh) {
  if (px < rx || px > rx + rw || py < ry || py > ry + rh) {
    return {std::max(rx, std::min(px, rx + rw)), std::max(ry, std::min(py, ry + rh))};
  }
  const std::array<double, 4> dist{px - rx, rx + rw - px, py - ry, ry + rh - py};
  const size_t nearest = static_cast<size_t>(std::min_element(dist.begin(), dist.end()) - dist.begin());
  switch (nearest) {
    case 0: return {rx, py};
    case 1: return {rx + rw, py};
    case 2: return {px, ry};
    default: return {px, ry + rh};
  }
}

void Spotlight::SetHighlight(std::span<const SpotlightRect> rects, std::string_view text) {
  const bool changed = !Active || text != Text || !spotlightRectsEqual(Rects, rects);
  Active = true;
  Rects.assign(rects.begin(), rects.end());
  Text.assign(text);
  NoDim = false;
  AvoidRects.clear();
  panelReady_ = false;
  if (changed) enterAt_ = Time;
}

void Spotlight::Clear() {
  Active = false;
  Rects.clear();
  Text.clear();
  AvoidRects.clear();
  NoDim = false;
  panelReady_ = false;
}

void Spotlight::SetNativeLayout(const SpotlightRect& bounds, double unit) {
  SpotlightRect b = bounds;
  if (unit <= 0 || b.W <= 0 || b.H <= 0) {
    b = {};
    unit = 0;
  }
  if (!sameBounds(b, nativeBounds_) || unit != nativeUnit_) panelReady_ = false;
  nativeBounds_ = b;
  nativeUnit_ = unit;
}

double Spotlight::enterProgress() const { return Clamp01((Time - enterAt_) / kEnterSeconds); }

double Spotlight::easedEnter() const { return spotlightEaseOutCubic(enterProgress()); }

Color Spotlight::accent() const { return PanelColor.A != 0 ? PanelColor : Color{0, 255, 255, 255}; }

void Spotlight::computePanelLayout(double sw, double sh) {
  const double u = nativeUnit_;
  const SpotlightRect& b = nativeBounds_;
  const double p = u > 0 ? 12 * u : 16;
  const double s = u > 0 ? 15 * u : 20;
  const double q = DrawPortraitFunc && PortraitW > 0 ? PortraitW + p : 0;
  double t = u > 0 ? std::max(1.0, std::min(400 * u, b.W - 16 * u - q - 2 * p)) : 500;
  double h = MeasureUITextWrapped(Text, t, s);
  if (u > 0 && 2 * p + h > b.H - 16 * u) {
    t = std::max(1.0, b.W - 16 * u - q - 2 * p);
    h = MeasureUITextWrapped(Text, t, s);
  }
  const double pw = q + t + 2 * p;
  const double ph = std::max(PortraitH + 2 * p, h + 2 * p);
  auto [x, y] = bestPosition(pw, ph, sw, sh);
  y += 10 * (1 - easedEnter());
  if (u > 0) {
    const double m = 8 * u;
    x = std::max(b.X + m, std::min(x, b.X + b.W - m - pw));
    y = std::max(b.Y + m, std::min(y, b.Y + b.H - m - ph));
  }
  panel_ = {x, y, pw, ph, p, t, s, h, q};
  panelReady_ = true;
}

std::pair<double, double> Spotlight::bestPosition(double pw, double ph, double sw, double sh) const {
  if (nativeUnit_ > 0) return nativePanelPosition(pw, ph);
  const double cx = sw / 2 - pw / 2;
  using point = std::pair<double, double>;
  const std::array<point, 5> dimmed{point{cx, 30}, {cx, 0.35 * sh}, {cx, sh - ph - 20}, {20, 30}, {sw - pw - 20, 30}};
  const std::array<point, 5> undimmed{point{cx, 90}, {cx, sh - ph - 20}, {20, sh - ph - 20}, {cx, 0.35 * sh},
                                      {cx, sh / 2 - ph / 2}};
  const std::array<point, 5>& candidates = NoDim ? undimmed : dimmed;
  for (const point& c : candidates) {
    if (!overlapsAnyRect(c.first, c.second, pw, ph)) return c;
  }
  return candidates[0];
}

bool Spotlight::overlapsAnyRect(double x, double y, double w, double h) const {
  const auto overlaps = [&](const SpotlightRect& r) {
    return r.X - kDesktopMargin < x + w && x < r.X + r.W + kDesktopMargin && r.Y - kDesktopMargin < y + h &&
           y < r.Y + r.H + kDesktopMargin;
  };
  return std::any_of(Rects.begin(), Rects.end(), overlaps) ||
         std::any_of(AvoidRects.begin(), AvoidRects.end(), overlaps);
}

std::pair<double, double> Spotlight::nativePanelPosition(double pw, double ph) const {
  const SpotlightRect& b = nativeBounds_;
  const double u = nativeUnit_, m = 8 * u, g = 10 * u;
  const double left = b.X + m, right = b.X + b.W - m - pw, top = b.Y + m, bottom = b.Y + b.H - m - ph;
  const double midX = b.X + (b.W - pw) / 2, midY = b.Y + (b.H - ph) / 2;
  const double firstTop = NoDim ? top + 54 * u : top;

  double bestX = left, bestY = top, bestScore = std::numeric_limits<double>::infinity();
  // Scores one candidate; true once a candidate overlaps nothing.
  const auto consider = [&](double x, double y) {
    x = std::max(left, std::min(x, right));
    y = std::max(top, std::min(y, bottom));
    double score = 0;
    for (const auto* list : {&Rects, &AvoidRects}) {
      for (const SpotlightRect& r : *list) score += overlapArea(x, y, pw, ph, r.X - g, r.Y - g, r.W + 2 * g, r.H + 2 * g);
    }
    if (score < bestScore) {
      bestScore = score;
      bestX = x;
      bestY = y;
    }
    return score == 0;
  };
  const std::array<std::pair<double, double>, 9> fixed{
      std::pair{midX, firstTop}, {midX, bottom}, {left, midY},  {right, midY}, {midX, midY},
      {left, top},               {right, top},   {left, bottom}, {right, bottom}};
  for (const auto& [x, y] : fixed) {
    if (consider(x, y)) return {bestX, bestY};
  }
  if (NoDim && (consider(right, top + 54 * u) || consider(left, top + 54 * u))) return {bestX, bestY};
  for (const SpotlightRect& r : Rects) {
    if (consider(r.X + (r.W - pw) / 2, r.Y - g - ph) || consider(r.X + (r.W - pw) / 2, r.Y + r.H + g) ||
        consider(r.X - g - pw, r.Y + (r.H - ph) / 2) || consider(r.X + r.W + g, r.Y + (r.H - ph) / 2)) {
      break;
    }
  }
  return {bestX, bestY};
}

double Spotlight::nearestNeighborGap(size_t index) const {
  if (Rects.size() < 2 || index >= Rects.size()) return std::numeric_limits<double>::infinity();
  const SpotlightRect& a = Rects[index];
  double best = std::numeric_limits<double>::infinity();
  for (size_t j = 0; j < Rects.size(); ++j) {
    if (j == index) continue;
    const SpotlightRect& b = Rects[j];
    const double dx = std::max({0.0, a.X - (b.X + b.W), b.X - (a.X + a.W)});
    const double dy = std::max({0.0, a.Y - (b.Y + b.H), b.Y - (a.Y + a.H)});
    best = std::min(best, std::sqrt(dx * dx + dy * dy));
  }
  return best / 2;
}

const SpotlightRect* Spotlight::connectorTarget() const {
  const double pcx = panel_.X + panel_.W / 2, pcy = panel_.Y + panel_.H / 2;
  const SpotlightRect* best = nullptr;
  double bestDist = 0;
  for (const SpotlightRect& r : Rects) {
    if (r.W * r.H > kConnectorMaxArea || std::max(r.W, r.H) > kConnectorMaxSide) continue;
    const double dx = r.X + r.W / 2 - pcx, dy = r.Y + r.H / 2 - pcy;
    const double d = dx * dx + dy * dy;
    if (!best || d < bestDist) {
      best = &r;
      bestDist = d;
    }
  }
  return best;
}

}  // namespace lq::ui
