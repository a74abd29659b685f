#include "internal/game/display.h"

#include <algorithm>

#include "base/strings.h"
#include "internal/game/game.h"
#include "internal/game/layout.h"

namespace lq::game {
namespace {

bool sameName(const MonitorPreference& a, const MonitorPreference& b) {
  return base::TrimSpace(a.Name) == base::TrimSpace(b.Name);
}
bool sameSize(const MonitorPreference& a, const MonitorPreference& b) {
  return a.Width == b.Width && a.Height == b.Height;
}

// The index of the only monitor matching, or -1 when none or several do.
template <typename Match>
int64_t unique(const std::vector<MonitorPreference>& monitors, Match match) {
  int64_t found = -1;
  for (size_t i = 0; i < monitors.size(); ++i) {
    if (!match(monitors[i])) continue;
    if (found >= 0) return -1;
    found = static_cast<int64_t>(i);
  }
  return found;
}

template <typename Match>
int64_t first(const std::vector<MonitorPreference>& monitors, Match match) {
  for (size_t i = 0; i < monitors.size(); ++i) {
    if (match(monitors[i])) return static_cast<int64_t>(i);
  }
  return -1;
}

}  // namespace

int64_t MatchMonitorPreference(const MonitorPreference& pref, const std::vector<MonitorPreference>& monitors) {
  const bool named = !base::TrimSpace(pref.Name).empty();
  const bool sized = pref.Width > 0 && pref.Height > 0;
  if (!named && pref.Width <= 0 && pref.Height <= 0) return -1;
  auto bySize = [&](const MonitorPreference& m) { return sized && sameSize(m, pref); };
  auto byName = [&](const MonitorPreference& m) { return named && sameName(m, pref); };
  if (int64_t i = first(monitors, [&](const MonitorPreference& m) { return sameName(m, pref) && sameSize(m, pref); });
      i >= 0) {
    return i;
  }
  for (int64_t i : {unique(monitors, bySize), unique(monitors, byName), first(monitors, bySize),
                    first(monitors, byName)}) {
    if (i >= 0) return i;
  }
  return -1;
}

double ClampRenderResolutionScale(double scale) { return scale > 0 && scale <= 1 ? scale : 1.0; }

void SetRenderResolutionScale(double scale) {
  RenderScale = ClampRenderResolutionScale(scale);
  LayoutDirty = true;
}

std::pair<int64_t, int64_t> ResolutionTargetForScale(int64_t w, int64_t h, double scale) {
  const double s = ClampRenderResolutionScale(scale);
  return {std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(w) * s)),
          std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(h) * s))};
}

FittedTarget FitRenderTargetToDisplay(int64_t dw, int64_t dh, int64_t rw, int64_t rh) {
  if (dw <= 0 || dh <= 0 || rw <= 0 || rh <= 0) return {0, 0, 1.0};
  if (rw >= dw && rh >= dh) return {dw, dh, 1.0};
  const int64_t cw = std::min(rw, dw), ch = std::min(rh, dh);
  struct candidate {
    int64_t w, h;
    double ratio;
    bool counts(int64_t maxW, int64_t maxH) const { return w > 0 && h > 0 && w <= maxW && h <= maxH; }
  };
  const candidate byWidth{cw, dh * cw / dw, static_cast<double>(cw) / static_cast<double>(dw)};
  const candidate byHeight{dw * ch / dh, ch, static_cast<double>(ch) / static_cast<double>(dh)};
  const bool w = byWidth.counts(cw, ch), h = byHeight.counts(cw, ch);
  if (w || h) {
    candidate pick = w ? byWidth : byHeight;
    if (w && h) {
      const int64_t aw = byWidth.w * byWidth.h, ah = byHeight.w * byHeight.h;
      if (ah > aw || (ah == aw && byHeight.ratio > byWidth.ratio)) pick = byHeight;
    }
    return {pick.w, pick.h, ClampRenderResolutionScale(pick.ratio)};
  }
  const double s = ClampRenderResolutionScale(std::min(static_cast<double>(cw) / static_cast<double>(dw),
                                                       static_cast<double>(ch) / static_cast<double>(dh)));
  auto [tw, th] = ResolutionTargetForScale(dw, dh, s);
  return {tw, th, s};
}

}  // namespace lq::game
