#include "internal/save/settings_runtime.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/strings.h"
#include "internal/save/atomic_replace.h"
#include "internal/save/file_stamp.h"
#include "internal/save/settings_codec.h"

namespace lq::save {
namespace {

constexpr mode_t kFileMode = 0644;

std::int64_t Clamp(std::int64_t v, std::int64_t lo, std::int64_t hi) { return std::clamp(v, lo, hi); }

}  // namespace

SettingsStore::SettingsStore(std::string dir, bool hermetic, FileOps ops, std::string_view platform)
    : dir_(std::move(dir)),
      target_(dir_ + "/settings.json"),
      hermetic_(hermetic),
      ops_(std::move(ops)),
      settings_(defaultSettingsForPlatform(platform)),
      encoder_(kSettingsBufferCapacity) {}

// ---- File ------------------------------------------------------------------

void SettingsStore::loadSettingsForPlatform(std::string_view platform) {
  if (hermetic_) return;
  base::Result<std::string> bytes = ops_.readFile(target_.path);
  if (!bytes && IsNotExist(bytes.error())) return;  // first run: the defaults stay
  if (!bytes && !IsTooLarge(bytes.error())) {
    // There is a file this run cannot read (permissions, a failing disk, no
    // descriptors left): the defaults serve this run, and the player's file
    // stays as it is until a run that can read it.
    LQ_LOG("[SAVE] settings read error: {}", bytes.error());
    std::lock_guard save(settingsSaveMu_);
    keepUnreadableFile_ = true;
    return;
  }
  // A file too large to read is moved aside like one that does not decode.
  base::Result<Settings> decoded = bytes ? decodeSettings(*bytes, platform) : std::unexpected(bytes.error());
  if (!decoded) {
    LQ_LOG("[SAVE] settings unmarshal error: {}", decoded.error());
    // Keep the player's file for inspection instead of letting the next
    // settings change write over it.
    if (base::Result<std::string> aside = MoveAside(ops_, target_.path, "corrupt", FileStampNow()); !aside) {
      LQ_LOG("[SAVE] settings corrupt rename error: {}", aside.error());
      std::lock_guard save(settingsSaveMu_);
      keepUnreadableFile_ = true;
    } else {
      LQ_LOG("[SAVE] moved unreadable settings aside: {}", *aside);
    }
    return;
  }
  std::unique_lock lock(mu_);
  settings_ = std::move(*decoded);
  settingsLoaded_ = true;
}

void SettingsStore::prepareSettingsPersistence() {
  std::lock_guard save(settingsSaveMu_);
  std::shared_lock lock(mu_);
  if (hermetic_) return;
  prepareSettings(encoder_, settings_);
}

void SettingsStore::CopyFrom(const SettingsStore& other) {
  Settings copy;
  {
    std::shared_lock lock(other.mu_);
    copy = other.settings_;
  }
  std::unique_lock lock(mu_);
  settings_ = std::move(copy);
}

void SettingsStore::saveSettings() {
  std::lock_guard save(settingsSaveMu_);
  base::Result<std::string_view> bytes;
  {
    std::shared_lock lock(mu_);
    if (hermetic_) return;
    bytes = encodeSettings(encoder_, &settings_);
  }
  if (!bytes) {
    LQ_LOG("[SAVE] settings marshal error: {}", bytes.error());
    return;
  }
  if (keepUnreadableFile_) {
    LQ_LOG("[SAVE] refusing to replace unreadable settings (path={})", target_.path);
    return;
  }
  std::expected<void, ReplaceFailure> replaced = replaceFileAtomically(ops_, target_, *bytes, kFileMode);
  if (replaced) return;
  switch (replaced.error().step) {
    case ReplaceStep::kWriteTemp:
      LQ_LOG("[SAVE] settings temp write error: {}", replaced.error().error);
      break;
    case ReplaceStep::kRename:
      LQ_LOG("[SAVE] settings atomic rename error: {}", replaced.error().error);
      break;
    case ReplaceStep::kSyncFolder:
      // The rename is durable only once the folder's entries are on disk.
      LQ_LOG("[SAVE] settings folder sync error: {}", replaced.error().error);
      break;
  }
}

bool SettingsStore::HasSavedSettings() const {
  std::shared_lock lock(mu_);
  return settingsLoaded_;
}

// ---- Shared rules ------------------------------------------------------------

template <class T>
T SettingsStore::read(T Settings::*field) const {
  std::shared_lock lock(mu_);
  return settings_.*field;
}

template <class Change>
void SettingsStore::update(Marks marks, Change&& change) {
  {
    std::unique_lock lock(mu_);
    change(settings_);
    if (marks == Marks::kGraphicsPreset) markPresetCustomLocked();
    if (marks == Marks::kPresentationPreset) markPresentationPresetCustomLocked();
  }
  saveSettings();
}

void SettingsStore::markPresetCustomLocked() {
  if (!applyingPreset_ && settings_.GraphicsPreset != 0) settings_.GraphicsPreset = 0;
}

void SettingsStore::markPresentationPresetCustomLocked() {
  if (settings_.PresentationPreset != 0) settings_.PresentationPreset = 0;
}

SettingsStore::PresetApplication::PresetApplication(SettingsStore& store) : store_(store) {
  std::unique_lock lock(store_.mu_);
  store_.applyingPreset_ = true;
}

SettingsStore::PresetApplication::~PresetApplication() {
  std::unique_lock lock(store_.mu_);
  store_.applyingPreset_ = false;
}

// ---- Display and window ------------------------------------------------------

bool SettingsStore::IsFullscreen() const { return read(&Settings::Fullscreen); }
void SettingsStore::SetFullscreen(bool on) {
  update(Marks::kNone, [&](Settings& s) { s.Fullscreen = on; });
}

std::pair<std::int64_t, std::int64_t> SettingsStore::GetWindowedResolution() const {
  std::shared_lock lock(mu_);
  if (settings_.WindowWidth > 0 && settings_.WindowHeight > 0) {
    return {settings_.WindowWidth, settings_.WindowHeight};
  }
  return legacyWindowSize(settings_.WindowScale);
}

void SettingsStore::SetWindowedResolution(std::int64_t width, std::int64_t height) {
  update(Marks::kNone, [&](Settings& s) {
    s.WindowWidth = std::max<std::int64_t>(width, 640);
    s.WindowHeight = std::max<std::int64_t>(height, 480);
    s.WindowScale = static_cast<double>(s.WindowWidth) / 1920.0;
  });
}

double SettingsStore::GetWindowScale() const {
  std::shared_lock lock(mu_);
  if (settings_.WindowWidth > 0) return static_cast<double>(settings_.WindowWidth) / 1920.0;
  if (!(settings_.WindowScale >= 0.5)) return 1.0;
  return settings_.WindowScale;
}

void SettingsStore::SetWindowScale(double scale) {
  double c = clampWindowScale(scale);
  if (std::isnan(c)) c = 1.0;  // keep the record writable
  auto [w, h] = legacyWindowSize(c);
  update(Marks::kNone, [&](Settings& s) {
    s.WindowScale = c;
    s.WindowWidth = w;
    s.WindowHeight = h;
  });
}

std::pair<std::int64_t, std::int64_t> SettingsStore::GetFullscreenResolution() const {
  std::shared_lock lock(mu_);
  if (settings_.FullscreenWidth > 0 && settings_.FullscreenHeight > 0) {
    return {settings_.FullscreenWidth, settings_.FullscreenHeight};
  }
  if (settings_.Fullscreen) return legacyWindowSize(settings_.WindowScale);
  return {0, 0};
}

void SettingsStore::SetFullscreenResolution(std::int64_t width, std::int64_t height) {
  update(Marks::kNone, [&](Settings& s) {
    s.FullscreenWidth = width > 0 ? width : 1;
    s.FullscreenHeight = height > 0 ? height : 1;
  });
}

std::pair<std::int64_t, std::int64_t> SettingsStore::GetFullscreenResolutionForMonitor(
    std::string_view name, std::int64_t width, std::int64_t height) const {
  {
    std::shared_lock lock(mu_);
    const auto& targets = settings_.MonitorFullscreenTargets;
    if (const MonitorFullscreenTarget* t = findMonitorFullscreenTarget(targets, name, width, height);
        t != nullptr && t->FullscreenWidth > 0 && t->FullscreenHeight > 0) {
      return {t->FullscreenWidth, t->FullscreenHeight};
    }
    // Once any monitor has a size of its own, the single size answers for
    // none of the others.
    if (!targets.empty()) return {0, 0};
  }
  return GetFullscreenResolution();
}

void SettingsStore::SetFullscreenResolutionForMonitor(std::string_view name, std::int64_t monitorWidth,
                                                      std::int64_t monitorHeight, std::int64_t width,
                                                      std::int64_t height) {
  std::string_view trimmed = base::TrimSpace(name);
  update(Marks::kNone, [&](Settings& s) {
    std::int64_t fw = width > 0 ? width : 1;
    std::int64_t fh = height > 0 ? height : 1;
    std::int64_t mw = std::max<std::int64_t>(monitorWidth, 0);
    std::int64_t mh = std::max<std::int64_t>(monitorHeight, 0);
    MonitorFullscreenTarget* t = findMonitorFullscreenTarget(s.MonitorFullscreenTargets, trimmed, mw, mh);
    if (t == nullptr) t = &s.MonitorFullscreenTargets.emplace_back(std::string(trimmed), mw, mh);
    t->FullscreenWidth = fw;
    t->FullscreenHeight = fh;
  });
}

SettingsStore::MonitorPreference SettingsStore::GetMonitorPreference() const {
  std::shared_lock lock(mu_);
  return {std::string(base::TrimSpace(settings_.MonitorName)), settings_.MonitorWidth, settings_.MonitorHeight};
}

void SettingsStore::SetMonitorPreference(std::string_view name, std::int64_t width, std::int64_t height) {
  std::string trimmed(base::TrimSpace(name));
  update(Marks::kNone, [&](Settings& s) {
    s.MonitorName = std::move(trimmed);
    s.MonitorWidth = std::max<std::int64_t>(width, 0);
    s.MonitorHeight = std::max<std::int64_t>(height, 0);
  });
}

bool SettingsStore::IsVSyncEnabled() const { return read(&Settings::VSyncEnabled); }
void SettingsStore::SetVSyncEnabled(bool on) {
  update(Marks::kNone, [&](Settings& s) { s.VSyncEnabled = on; });
}

// ---- Audio -------------------------------------------------------------------

bool SettingsStore::IsAudioEnabled() const { return read(&Settings::AudioEnabled); }
void SettingsStore::SetAudioEnabled(bool on) {
  update(Marks::kNone, [&](Settings& s) { s.AudioEnabled = on; });
}
std::int64_t SettingsStore::GetMusicVolume() const { return read(&Settings::MusicVolume); }
void SettingsStore::SetMusicVolume(std::int64_t volume) {
  update(Marks::kNone, [&](Settings& s) { s.MusicVolume = Clamp(volume, 0, 100); });
}
std::int64_t SettingsStore::GetSFXVolume() const { return read(&Settings::SFXVolume); }
void SettingsStore::SetSFXVolume(std::int64_t volume) {
  update(Marks::kNone, [&](Settings& s) { s.SFXVolume = Clamp(volume, 0, 100); });
}
std::pair<std::string, std::string> SettingsStore::GetAudioDevice() const {
  std::shared_lock lock(mu_);
  return {settings_.AudioDeviceID, settings_.AudioDeviceName};
}
void SettingsStore::SetAudioDevice(std::string_view id, std::string_view name) {
  update(Marks::kNone, [&](Settings& s) {
    s.AudioDeviceID.assign(id);
    s.AudioDeviceName.assign(name);
  });
}

// ---- What an encounter shows ---------------------------------------------------

bool SettingsStore::IsShowFPS() const { return read(&Settings::ShowFPS); }
void SettingsStore::SetShowFPS(bool on) {
  update(Marks::kNone, [&](Settings& s) { s.ShowFPS = on; });
}
bool SettingsStore::IsShowDamageNums() const { return read(&Settings::ShowDamageNums); }
void SettingsStore::SetShowDamageNums(bool on) {
  update(Marks::kPresentationPreset, [&](Settings& s) { s.ShowDamageNums = on; });
}
bool SettingsStore::IsScreenShake() const { return read(&Settings::ScreenShake); }
void SettingsStore::SetScreenShake(bool on) {
  update(Marks::kNone, [&](Settings& s) { s.ScreenShake = on; });
}
bool SettingsStore::IsHapticsEnabled() const { return read(&Settings::HapticsEnabled); }
void SettingsStore::SetHapticsEnabled(bool on) {
  update(Marks::kNone, [&](Settings& s) { s.HapticsEnabled = on; });
}
bool SettingsStore::AreHUDBarsGrouped() const { return read(&Settings::HUDBarsGrouped); }
void SettingsStore::SetHUDBarsGrouped(bool on) {
  update(Marks::kNone, [&](Settings& s) { s.HUDBarsGrouped = on; });
}
bool SettingsStore::IsAutoSendWaves() const { return read(&Settings::AutoSendWaves); }
void SettingsStore::SetAutoSendWaves(bool on) {
  update(Marks::kNone, [&](Settings& s) { s.AutoSendWaves = on; });
}
bool SettingsStore::IsPhonePlacementPreview() const { return read(&Settings::PhonePlacementPreview); }
void SettingsStore::SetPhonePlacementPreview(bool on) {
  update(Marks::kNone, [&](Settings& s) { s.PhonePlacementPreview = on; });
}
std::int64_t SettingsStore::GetLaneStyle() const {
  std::int64_t v = read(&Settings::LaneStyle);
  return v == 0 || v == 1 ? v : 0;
}
void SettingsStore::SetLaneStyle(std::int64_t style) {
  update(Marks::kNone, [&](Settings& s) { s.LaneStyle = style == 0 || style == 1 ? style : 0; });
}
std::int64_t SettingsStore::GetPresentationPreset() const {
  std::int64_t v = read(&Settings::PresentationPreset);
  return v >= 0 && v <= 2 ? v : 0;
}

// ---- Graphics ------------------------------------------------------------------

std::int64_t SettingsStore::GetShapeQuality() const {
  std::int64_t v = read(&Settings::ShapeQuality);
  return v > 0 ? v : 2;
}
void SettingsStore::SetShapeQuality(std::int64_t quality) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.ShapeQuality = Clamp(quality, 1, 4); });
}
double SettingsStore::GetRenderScale() const {
  double v = read(&Settings::RenderScale);
  return v == 1.5 || v == 2.0 ? v : 1.0;
}
void SettingsStore::SetRenderScale(double scale) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.RenderScale = snapRenderScale(scale); });
}
bool SettingsStore::IsBloomEnabled() const { return read(&Settings::BloomEnabled); }
void SettingsStore::SetBloomEnabled(bool on) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.BloomEnabled = on; });
}
std::int64_t SettingsStore::GetBloomQuality() const {
  std::int64_t v = read(&Settings::BloomQuality);
  return v > 0 ? v : 2;
}
void SettingsStore::SetBloomQuality(std::int64_t quality) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.BloomQuality = Clamp(quality, 1, 2); });
}
bool SettingsStore::IsDualThresholdBloomEnabled() const { return read(&Settings::DualThresholdBloomEnabled); }
void SettingsStore::SetDualThresholdBloomEnabled(bool on) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.DualThresholdBloomEnabled = on; });
}
bool SettingsStore::IsEmissiveBloomEnabled() const { return read(&Settings::EmissiveBloomEnabled); }
void SettingsStore::SetEmissiveBloomEnabled(bool on) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.EmissiveBloomEnabled = on; });
}
std::int64_t SettingsStore::GetEmissiveBloomBrightness() const {
  std::shared_lock lock(mu_);
  // Files from before the setting existed hold 0 with emissive bloom off.
  if (settings_.EmissiveBloomBrightness == 0 && !settings_.EmissiveBloomEnabled) return 100;
  return settings_.EmissiveBloomBrightness;
}
void SettingsStore::SetEmissiveBloomBrightness(std::int64_t percent) {
  update(Marks::kNone, [&](Settings& s) { s.EmissiveBloomBrightness = Clamp(percent, 0, 200); });
}
std::int64_t SettingsStore::GetEmissiveBloomDarkness() const {
  std::shared_lock lock(mu_);
  if (settings_.EmissiveBloomDarkness == 0 && !settings_.EmissiveBloomEnabled) return 100;
  return settings_.EmissiveBloomDarkness;
}
void SettingsStore::SetEmissiveBloomDarkness(std::int64_t percent) {
  update(Marks::kNone, [&](Settings& s) { s.EmissiveBloomDarkness = Clamp(percent, 0, 200); });
}
bool SettingsStore::IsFXAAEnabled() const { return read(&Settings::FXAAEnabled); }
void SettingsStore::SetFXAAEnabled(bool on) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.FXAAEnabled = on; });
}
std::int64_t SettingsStore::GetAAMode() const {
  std::shared_lock lock(mu_);
  if (settings_.AAMode != 0) return settings_.AAMode;
  return settings_.FXAAEnabled ? 1 : 0;
}
void SettingsStore::SetAAMode(std::int64_t mode) {
  update(Marks::kGraphicsPreset, [&](Settings& s) {
    s.AAMode = mode;
    s.FXAAEnabled = mode == 1;
  });
}
std::int64_t SettingsStore::GetMetalFXQuality() const {
  std::int64_t v = read(&Settings::MetalFXQuality);
  return v >= 0 && v <= 3 ? v : 0;
}
void SettingsStore::SetMetalFXQuality(std::int64_t quality) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.MetalFXQuality = Clamp(quality, 0, 3); });
}
bool SettingsStore::IsHDREnabled() const { return read(&Settings::HDREnabled); }
void SettingsStore::SetHDREnabled(bool on) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.HDREnabled = on; });
}
std::int64_t SettingsStore::GetHDRBrightness() const { return read(&Settings::HDRBrightness); }
void SettingsStore::SetHDRBrightness(std::int64_t percent) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.HDRBrightness = percent; });
}
std::int64_t SettingsStore::GetHDRDarkness() const { return read(&Settings::HDRDarkness); }
void SettingsStore::SetHDRDarkness(std::int64_t percent) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.HDRDarkness = percent; });
}
bool SettingsStore::IsChromaticAberrationEnabled() const {
  return read(&Settings::ChromaticAberrationEnabled);
}
void SettingsStore::SetChromaticAberrationEnabled(bool on) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.ChromaticAberrationEnabled = on; });
}
bool SettingsStore::IsScanlinesEnabled() const { return read(&Settings::ScanlinesEnabled); }
void SettingsStore::SetScanlinesEnabled(bool on) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.ScanlinesEnabled = on; });
}
bool SettingsStore::IsRCASEnabled() const { return read(&Settings::RCASEnabled); }
void SettingsStore::SetRCASEnabled(bool on) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.RCASEnabled = on; });
}
bool SettingsStore::IsReflectionsEnabled() const { return read(&Settings::ReflectionsEnabled); }
void SettingsStore::SetReflectionsEnabled(bool on) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.ReflectionsEnabled = on; });
}
bool SettingsStore::IsRayLightingEnabled() const { return read(&Settings::RayLightingEnabled); }
void SettingsStore::SetRayLightingEnabled(bool on) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.RayLightingEnabled = on; });
}
std::int64_t SettingsStore::GetWaveformRenderer() const {
  std::int64_t v = read(&Settings::WaveformRenderer);
  return v == 0 || v == 1 ? v : 0;
}
void SettingsStore::SetWaveformRenderer(std::int64_t renderer) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.WaveformRenderer = Clamp(renderer, 0, 1); });
}
bool SettingsStore::IsAdaptiveQualityEnabled() const { return read(&Settings::AdaptiveQualityEnabled); }
void SettingsStore::SetAdaptiveQualityEnabled(bool on) {
  update(Marks::kGraphicsPreset, [&](Settings& s) { s.AdaptiveQualityEnabled = on; });
}
bool SettingsStore::IsLowLatency() const { return read(&Settings::LowLatency).value_or(false); }
void SettingsStore::SetLowLatency(bool on) {
  update(Marks::kNone, [&](Settings& s) { s.LowLatency = on; });
}
std::int64_t SettingsStore::GetGraphicsPreset() const {
  std::int64_t v = read(&Settings::GraphicsPreset);
  return v >= 0 && v <= 3 ? v : 0;
}
void SettingsStore::SetGraphicsPreset(std::int64_t preset) {
  update(Marks::kNone, [&](Settings& s) { s.GraphicsPreset = preset >= 0 && preset <= 3 ? preset : 0; });
}

// ---- Accessibility ---------------------------------------------------------------

std::int64_t SettingsStore::GetColorblindMode() const { return read(&Settings::ColorblindMode); }
void SettingsStore::SetColorblindMode(std::int64_t mode) {
  update(Marks::kNone, [&](Settings& s) { s.ColorblindMode = Clamp(mode, 0, 3); });
}
std::int64_t SettingsStore::GetUIScale() const { return normalizeUIScale(read(&Settings::UIScale)); }
void SettingsStore::SetUIScale(std::int64_t percent) {
  update(Marks::kNone, [&](Settings& s) { s.UIScale = normalizeUIScale(percent); });
}
bool SettingsStore::IsHighContrastTextEnabled() const { return read(&Settings::HighContrastText); }
void SettingsStore::SetHighContrastTextEnabled(bool on) {
  update(Marks::kNone, [&](Settings& s) { s.HighContrastText = on; });
}
bool SettingsStore::IsPhotosensitiveMode() const { return read(&Settings::PhotosensitiveMode); }
void SettingsStore::SetPhotosensitiveMode(bool on) {
  update(Marks::kNone, [&](Settings& s) { s.PhotosensitiveMode = on; });
}

// ---- Input and replays -------------------------------------------------------------

std::int64_t SettingsStore::GetGamepadCursorSpeed() const { return read(&Settings::GamepadCursorSpeed); }
void SettingsStore::SetGamepadCursorSpeed(std::int64_t speed) {
  update(Marks::kNone, [&](Settings& s) { s.GamepadCursorSpeed = Clamp(speed, 0, 4); });
}
std::int64_t SettingsStore::GetMouseCursorStyle() const {
  std::int64_t v = read(&Settings::MouseCursorStyle);
  return v >= 0 && v <= 5 ? v : 1;
}
void SettingsStore::SetMouseCursorStyle(std::int64_t style) {
  update(Marks::kNone, [&](Settings& s) { s.MouseCursorStyle = Clamp(style, 0, 5); });
}
std::int64_t SettingsStore::GetMaxReplays() const { return read(&Settings::MaxReplays); }
void SettingsStore::SetMaxReplays(std::int64_t count) {
  update(Marks::kNone, [&](Settings& s) { s.MaxReplays = count; });
}

// ---- Diagnostics -------------------------------------------------------------------

bool SettingsStore::IsPerfLoggingEnabled() const { return read(&Settings::PerfLoggingEnabled); }
void SettingsStore::SetPerfLoggingEnabled(bool on) {
  update(Marks::kNone, [&](Settings& s) { s.PerfLoggingEnabled = on; });
}
std::string SettingsStore::GetRemoteLogTarget() const {
  std::shared_lock lock(mu_);
  return std::string(base::TrimSpace(settings_.RemoteLogTarget));
}
void SettingsStore::SetRemoteLogTarget(std::string_view target) {
  std::string trimmed(base::TrimSpace(target));
  update(Marks::kNone, [&](Settings& s) { s.RemoteLogTarget = std::move(trimmed); });
}

}  // namespace lq::save
