// The installation settings: one record per installation, shared by the three
// profile slots and stored in settings.json. Members are listed in the order
// the file writes them; the reading and storing rules of each setting live
// with the accessors (settings_runtime.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json/bind.h"

namespace lq::save {

// The fullscreen size remembered for one monitor. A monitor is identified by
// its name (compared without surrounding white space) and its video-mode size.
struct MonitorFullscreenTarget {
  std::string MonitorName;
  std::int64_t MonitorWidth = 0;
  std::int64_t MonitorHeight = 0;
  std::int64_t FullscreenWidth = 0;
  std::int64_t FullscreenHeight = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("monitor_name", self.MonitorName);
    f("monitor_width", self.MonitorWidth);
    f("monitor_height", self.MonitorHeight);
    f("fullscreen_width", self.FullscreenWidth);
    f("fullscreen_height", self.FullscreenHeight);
  }

  bool operator==(const MonitorFullscreenTarget&) const = default;
};

struct Settings {
  bool AudioEnabled = false;
  std::int64_t MusicVolume = 0;
  std::int64_t SFXVolume = 0;
  bool ShowFPS = false;
  bool ShowDamageNums = false;
  bool ScreenShake = false;
  std::int64_t PresentationPreset = 0;  // 0 Custom, 1 Tactical, 2 Cinematic
  std::int64_t LaneStyle = 0;           // 0 Rounded, 1 Mitered
  bool HapticsEnabled = false;
  bool Fullscreen = false;
  double WindowScale = 0;  // window width as a multiple of 1920
  std::int64_t WindowWidth = 0;
  std::int64_t WindowHeight = 0;
  std::int64_t FullscreenWidth = 0;
  std::int64_t FullscreenHeight = 0;
  std::vector<MonitorFullscreenTarget> MonitorFullscreenTargets;
  std::string MonitorName;
  std::int64_t MonitorWidth = 0;
  std::int64_t MonitorHeight = 0;
  std::int64_t ShapeQuality = 0;  // 1 Low .. 4 Ultra
  bool BloomEnabled = false;
  std::int64_t BloomQuality = 0;  // 1 half resolution, 2 full
  bool FXAAEnabled = false;
  std::int64_t AAMode = 0;  // 0 Off, 1 FXAA, 2 FSR, 3 NIS, 4 MetalFX
  bool RCASEnabled = false;
  bool EmissiveBloomEnabled = false;
  std::int64_t EmissiveBloomBrightness = 0;
  std::int64_t EmissiveBloomDarkness = 0;
  bool HDREnabled = false;
  std::int64_t HDRBrightness = 0;
  std::int64_t HDRDarkness = 0;
  std::int64_t ColorblindMode = 0;  // 0 None, 1 Protanopia, 2 Deuteranopia, 3 Tritanopia
  std::int64_t UIScale = 0;         // percent: 100, 125 or 150
  bool HighContrastText = false;
  bool HUDBarsGrouped = false;
  bool ChromaticAberrationEnabled = false;
  bool ScanlinesEnabled = false;
  bool DualThresholdBloomEnabled = false;
  bool ReflectionsEnabled = false;
  bool RayLightingEnabled = false;
  bool PhotosensitiveMode = false;
  bool VSyncEnabled = false;
  bool PerfLoggingEnabled = false;
  std::string RemoteLogTarget;
  std::string AudioDeviceID;
  std::string AudioDeviceName;
  bool AutoSendWaves = false;
  bool PhonePlacementPreview = false;
  std::int64_t GamepadCursorSpeed = 0;
  std::int64_t MouseCursorStyle = 0;
  std::int64_t MaxReplays = 0;
  double RenderScale = 0;  // 1.0, 1.5 or 2.0; anything else counts as 1.0
  std::int64_t MetalFXQuality = 0;
  std::optional<bool> LowLatency;  // absent until first set
  std::int64_t WaveformRenderer = 0;
  bool AdaptiveQualityEnabled = false;
  std::int64_t GraphicsPreset = 0;  // 0 Custom, 1 Performance, 2 Recommended, 3 Quality

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    using base::json::kOmitEmpty;
    f("audio_enabled", self.AudioEnabled);
    f("music_volume", self.MusicVolume);
    f("sfx_volume", self.SFXVolume);
    f("show_fps", self.ShowFPS);
    f("show_damage_nums", self.ShowDamageNums);
    f("screen_shake", self.ScreenShake);
    f("presentation_preset", self.PresentationPreset);
    f("lane_style", self.LaneStyle);
    f("haptics_enabled", self.HapticsEnabled);
    f("fullscreen", self.Fullscreen);
    f("window_scale", self.WindowScale);
    f("window_width", self.WindowWidth, kOmitEmpty);
    f("window_height", self.WindowHeight, kOmitEmpty);
    f("fullscreen_width", self.FullscreenWidth, kOmitEmpty);
    f("fullscreen_height", self.FullscreenHeight, kOmitEmpty);
    f("monitor_fullscreen_targets", self.MonitorFullscreenTargets, kOmitEmpty);
    f("monitor_name", self.MonitorName, kOmitEmpty);
    f("monitor_width", self.MonitorWidth, kOmitEmpty);
    f("monitor_height", self.MonitorHeight, kOmitEmpty);
    f("shape_quality", self.ShapeQuality);
    f("bloom_enabled", self.BloomEnabled);
    f("bloom_quality", self.BloomQuality);
    f("fxaa_enabled", self.FXAAEnabled);
    f("aa_mode", self.AAMode);
    f("rcas_enabled", self.RCASEnabled);
    f("emissive_bloom_enabled", self.EmissiveBloomEnabled);
    f("emissive_bloom_brightness", self.EmissiveBloomBrightness);
    f("emissive_bloom_darkness", self.EmissiveBloomDarkness);
    f("hdr_enabled", self.HDREnabled);
    f("hdr_brightness", self.HDRBrightness);
    f("hdr_darkness", self.HDRDarkness);
    f("colorblind_mode", self.ColorblindMode);
    f("ui_scale", self.UIScale);
    f("high_contrast_text", self.HighContrastText);
    f("hud_bars_grouped", self.HUDBarsGrouped);
    f("chromatic_aberration_enabled", self.ChromaticAberrationEnabled);
    f("scanlines_enabled", self.ScanlinesEnabled);
    f("dual_threshold_bloom_enabled", self.DualThresholdBloomEnabled);
    f("reflections_enabled", self.ReflectionsEnabled);
    f("ray_lighting_enabled", self.RayLightingEnabled);
    f("photosensitive_mode", self.PhotosensitiveMode);
    f("vsync_enabled", self.VSyncEnabled);
    f("perf_logging_enabled", self.PerfLoggingEnabled);
    f("remote_log_target", self.RemoteLogTarget);
    f("audio_device_id", self.AudioDeviceID);
    f("audio_device_name", self.AudioDeviceName);
    f("auto_send_waves", self.AutoSendWaves);
    f("phone_placement_preview", self.PhonePlacementPreview);
    f("gamepad_cursor_speed", self.GamepadCursorSpeed);
    f("mouse_cursor_style", self.MouseCursorStyle);
    f("max_replays", self.MaxReplays);
    f("render_scale", self.RenderScale);
    f("metalfx_quality", self.MetalFXQuality);
    f("low_latency", self.LowLatency, kOmitEmpty);
    f("waveform_renderer", self.WaveformRenderer);
    f("adaptive_quality_enabled", self.AdaptiveQualityEnabled);
    f("graphics_preset", self.GraphicsPreset);
  }
};

// The settings of a first run. The desktop passes "darwin", whose defaults it
// shares; "ios" starts with the MetalFX upscaler instead of FXAA.
Settings defaultSettingsForPlatform(std::string_view platform);

// Interface scale snapped to 100, 125 or 150: the nearest, the smaller on a
// tie; 0 or less is 100.
std::int64_t normalizeUIScale(std::int64_t percent);

// Render scale snapped to 1.0 (below 1.25), 1.5 (below 1.75) or 2.0; a value
// that is not a number is 1.0.
double snapRenderScale(double scale);

// The window scale kept within 0.5 to 3.0.
double clampWindowScale(double scale);

// The window size of a scale: 1920 x 1080 times the clamped scale, truncated.
std::pair<std::int64_t, std::int64_t> legacyWindowSize(double scale);

// The first target of the monitor (name compared without surrounding white
// space, sizes equal), or nullptr.
MonitorFullscreenTarget* findMonitorFullscreenTarget(std::vector<MonitorFullscreenTarget>& targets,
                                                     std::string_view name, std::int64_t width,
                                                     std::int64_t height);
const MonitorFullscreenTarget* findMonitorFullscreenTarget(
    const std::vector<MonitorFullscreenTarget>& targets, std::string_view name, std::int64_t width,
    std::int64_t height);

// Repairs of a settings file from older versions: window size from the old
// scale, a scale from the size, a fullscreen size from the scale, and a
// per-monitor entry for the preferred monitor's single fullscreen size.
void migrateDisplaySettings(Settings& s);
void migrateMonitorFullscreenTargets(Settings& s);

// On "ios", a graphics preset with FXAA moves to the MetalFX upscaler.
void migrateMobilePresetAAMode(Settings& s, std::string_view platform);

}  // namespace lq::save
