#include "internal/desktopapp/display_setup.h"

#include <vector>

#include "base/log.h"
#include "engine/monitor.h"
#include "internal/game/game.h"
#include "internal/systemui/fullscreen.h"

namespace lq::desktopapp {
namespace {

game::MonitorPreference describe(const engine::MonitorType& m) {
  auto [w, h] = m.Size();
  return {m.Name(), w, h};
}

// The target saved for the monitor the window opens on, or the global one
// when there is no monitor at all.
std::pair<int64_t, int64_t> savedFullscreenTarget(save::SettingsStore& s, const engine::MonitorType* monitor) {
  if (!monitor) return s.GetFullscreenResolution();
  auto [mw, mh] = monitor->Size();
  if (mw <= 0 || mh <= 0) return {0, 0};
  return s.GetFullscreenResolutionForMonitor(monitor->Name(), mw, mh);
}

void applyFullscreenTarget(save::SettingsStore& s, int64_t fw, int64_t fh) {
  LQ_LOG("Loaded fullscreen target from save: {}x{}", fw, fh);
  const engine::MonitorType* monitor = engine::Monitor();
  if (!monitor) {
    s.SetFullscreenResolution(fw, fh);
    return;
  }
  auto [mw, mh] = monitor->Size();
  if (mw <= 0 || mh <= 0) return;
  const game::FittedTarget t = game::FitRenderTargetToDisplay(mw, mh, fw, fh);
  game::SetRenderResolutionScale(t.Scale);
  if (t.W != fw || t.H != fh) {
    LQ_LOG("Normalized fullscreen target from save: {}x{} -> {}x{} for {}x{} display", fw, fh, t.W, t.H, mw, mh);
  }
  s.SetFullscreenResolutionForMonitor(monitor->Name(), mw, mh, t.W, t.H);
  LQ_LOG("Set fullscreen render scale from save: {:.2f} (target={}x{}, actual={}x{} on {}x{} display)", t.Scale, fw,
         fh, t.W, t.H, mw, mh);
}

}  // namespace

std::string formatMonitorPreference(const game::MonitorPreference& p) {
  const bool sized = p.Width > 0 && p.Height > 0;
  if (!p.Name.empty() && sized) return fmt::format("{} ({}x{})", p.Name, p.Width, p.Height);
  if (!p.Name.empty()) return p.Name;
  if (sized) return fmt::format("{}x{}", p.Width, p.Height);
  return "unspecified display";
}

void applySavedMonitorPreference(save::Manager& manager) {
  save::SettingsStore& s = manager.Settings();
  const auto saved = s.GetMonitorPreference();
  const game::MonitorPreference pref{saved.name, saved.width, saved.height};
  if (pref.Name.empty() && pref.Width <= 0 && pref.Height <= 0) return;
  LQ_LOG("Loaded monitor preference from save: {}", formatMonitorPreference(pref));
  std::vector<const engine::MonitorType*> connected;
  engine::AppendMonitors(connected);
  std::vector<const engine::MonitorType*> handles;
  std::vector<game::MonitorPreference> described;
  for (const engine::MonitorType* m : connected) {
    if (!m) continue;
    handles.push_back(m);
    described.push_back(describe(*m));
  }
  const int64_t i = game::MatchMonitorPreference(pref, described);
  if (i < 0) {
    LQ_LOG("Saved monitor preference not found: {}", formatMonitorPreference(pref));
    return;
  }
  const game::MonitorPreference& chosen = described[static_cast<size_t>(i)];
  engine::SetMonitor(handles[static_cast<size_t>(i)]);
  LQ_LOG("Selected monitor from save: {}", formatMonitorPreference(chosen));
  if (chosen.Name != pref.Name || chosen.Width != pref.Width || chosen.Height != pref.Height) {
    s.SetMonitorPreference(chosen.Name, chosen.Width, chosen.Height);
  }
}

void applySavedDisplaySettings(save::Manager& manager, bool quiet) {
  save::SettingsStore& s = manager.Settings();
  auto [w, h] = s.GetWindowedResolution();
  LQ_LOG("Loaded window resolution from save: {}x{}", w, h);
  if (const engine::MonitorType* m = engine::Monitor()) {
    auto [mw, mh] = m->Size();
    if (mw > 0 && mh > 0 && (w > mw || h > mh)) {
      const double scale = std::min(static_cast<double>(mw) / static_cast<double>(w),
                                    static_cast<double>(mh) / static_cast<double>(h));
      w = static_cast<int64_t>(static_cast<double>(w) * scale);
      h = static_cast<int64_t>(static_cast<double>(h) * scale);
      LQ_LOG("Fitted window resolution to monitor: {}x{} ({} is {}x{})", w, h, m->Name(), mw, mh);
    }
  }
  game::SetWindowSize(w, h);
  if (quiet) {
    LQ_LOG("[QUIET] quiet run (LANTERNQUILL_QUIET/LANTERNQUILL_AGENT): forcing windowed mode for this run");
    return;
  }
  if (!s.IsFullscreen()) return;
  auto [fw, fh] = savedFullscreenTarget(s, engine::Monitor());
  if (fw > 0 && fh > 0) applyFullscreenTarget(s, fw, fh);
  systemui::SetFullscreen(true);
}

}  // namespace lq::desktopapp
