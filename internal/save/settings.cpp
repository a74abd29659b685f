#include "internal/save/settings.h"

#include <cmath>
#include <cstdlib>

#include "base/strings.h"

namespace lq::save {
namespace {

constexpr double kReferenceWidth = 1920;
constexpr double kReferenceHeight = 1080;

}  // namespace

Settings defaultSettingsForPlatform(std::string_view platform) {
  Settings s;
  s.AudioEnabled = true;
  s.MusicVolume = 80;
  s.SFXVolume = 70;
  s.ShowDamageNums = true;
  s.ScreenShake = true;
  s.HapticsEnabled = true;
  s.WindowScale = 1.0;
  s.WindowWidth = 1920;
  s.WindowHeight = 1080;
  s.ShapeQuality = 2;
  s.BloomEnabled = true;
  s.BloomQuality = 1;
  s.FXAAEnabled = true;
  s.AAMode = 0;
  s.EmissiveBloomEnabled = true;
  s.EmissiveBloomBrightness = 100;
  s.EmissiveBloomDarkness = 100;
  s.HDRBrightness = 100;
  s.HDRDarkness = 100;
  s.UIScale = 100;
  s.GamepadCursorSpeed = 2;
  s.MouseCursorStyle = 1;
  s.MaxReplays = 100;
  if (platform == "ios") {
    s.AAMode = 4;
    s.FXAAEnabled = false;
  }
  return s;
}

std::int64_t normalizeUIScale(std::int64_t percent) {
  if (percent <= 0) return 100;
  constexpr std::int64_t kSteps[] = {100, 125, 150};
  std::int64_t best = kSteps[0];
  for (std::int64_t step : kSteps) {
    if (std::llabs(percent - step) < std::llabs(percent - best)) best = step;
  }
  return best;
}

double snapRenderScale(double scale) {
  if (scale >= 1.75) return 2.0;
  if (scale >= 1.25) return 1.5;
  return 1.0;  // NaN compares false and lands here too
}

double clampWindowScale(double scale) {
  if (scale < 0.5) return 0.5;
  if (scale > 3.0) return 3.0;
  return scale;
}

std::pair<std::int64_t, std::int64_t> legacyWindowSize(double scale) {
  double c = clampWindowScale(scale);
  if (std::isnan(c)) c = 1.0;  // a NaN scale would make the size undefined
  return {static_cast<std::int64_t>(kReferenceWidth * c), static_cast<std::int64_t>(kReferenceHeight * c)};
}

const MonitorFullscreenTarget* findMonitorFullscreenTarget(
    const std::vector<MonitorFullscreenTarget>& targets, std::string_view name, std::int64_t width,
    std::int64_t height) {
  std::string_view want = base::TrimSpace(name);
  for (const MonitorFullscreenTarget& t : targets) {
    if (base::TrimSpace(t.MonitorName) == want && t.MonitorWidth == width && t.MonitorHeight == height) return &t;
  }
  return nullptr;
}

MonitorFullscreenTarget* findMonitorFullscreenTarget(std::vector<MonitorFullscreenTarget>& targets,
                                                     std::string_view name, std::int64_t width,
                                                     std::int64_t height) {
  const auto& view = targets;
  return const_cast<MonitorFullscreenTarget*>(findMonitorFullscreenTarget(view, name, width, height));
}

void migrateDisplaySettings(Settings& s) {
  if (s.WindowWidth <= 0 || s.WindowHeight <= 0) {
    if (!(s.WindowScale >= 0.5)) {  // below 0.5, or not a number
      s.WindowWidth = 1920;
      s.WindowHeight = 1080;
    } else {
      std::tie(s.WindowWidth, s.WindowHeight) = legacyWindowSize(s.WindowScale);
    }
  }
  if (!(s.WindowScale >= 0.5)) s.WindowScale = static_cast<double>(s.WindowWidth) / kReferenceWidth;
  if (s.Fullscreen && (s.FullscreenWidth <= 0 || s.FullscreenHeight <= 0) && s.WindowScale >= 0.5) {
    std::tie(s.FullscreenWidth, s.FullscreenHeight) = legacyWindowSize(s.WindowScale);
  }
  migrateMonitorFullscreenTargets(s);
}

void migrateMonitorFullscreenTargets(Settings& s) {
  std::string_view name = base::TrimSpace(s.MonitorName);
  if (s.FullscreenWidth <= 0 || s.FullscreenHeight <= 0) return;
  if (name.empty() && s.MonitorWidth <= 0 && s.MonitorHeight <= 0) return;
  if (findMonitorFullscreenTarget(s.MonitorFullscreenTargets, name, s.MonitorWidth, s.MonitorHeight)) return;
  s.MonitorFullscreenTargets.push_back({std::string(name), s.MonitorWidth, s.MonitorHeight,
                                        s.FullscreenWidth, s.FullscreenHeight});
}

void migrateMobilePresetAAMode(Settings& s, std::string_view platform) {
  if (platform != "ios" || s.GraphicsPreset < 1 || s.GraphicsPreset > 3) return;
  if (s.AAMode == 1 || (s.AAMode == 0 && s.FXAAEnabled)) {
    s.AAMode = 4;
    s.FXAAEnabled = false;
  }
}

}  // namespace lq::save
