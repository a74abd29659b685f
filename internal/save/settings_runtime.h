// The installation settings in use, with every accessor the game calls and
// the synchronous write of settings.json. The save manager owns one, so
// callers write manager.Settings().GetMusicVolume().
//
// Getters answer through a fixed reading rule, setters adjust their argument
// by a fixed storing rule (clamp, snap, trim) instead of refusing it, and
// every setter rewrites the whole file at once on the caller's thread. A
// hermetic store reads and writes no file.
//
// Locks: settingsSaveMu_ serialises encodes and writes and is taken before
// mu_; setters hold mu_ for writing only while they store, then release it
// and write. The settings have a data lock of their own: nothing reads them
// together with the profile.
#pragma once

#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>

#include "base/json/writer.h"
#include "internal/save/atomic_replace.h"
#include "internal/save/file_ops.h"
#include "internal/save/settings.h"

namespace lq::save {

class SettingsStore {
 public:
  // dir is the application folder, which holds "settings.json". The record
  // starts at the defaults of platform ("darwin" on the desktop).
  SettingsStore(std::string dir, bool hermetic, FileOps ops = DefaultFileOps(),
                std::string_view platform = "darwin");
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Start-up: reads settings.json over the defaults (not in a hermetic run).
  // A missing file keeps the defaults silently. A file that cannot be read
  // is logged in one line, the defaults serve this run, and this run never
  // replaces it. A file that does not decode, or is larger than
  // kMaxSaveFileBytes, is logged and moved aside to
  // "settings.json.corrupt.YYYYMMDD_HHMMSS" so the next write cannot destroy
  // it; if it cannot be moved, this run never replaces it.
  void loadSettingsForPlatform(std::string_view platform);
  // Sizes the writer for the current record so later writes allocate nothing.
  void prepareSettingsPersistence();
  // Writes the whole record through "settings.json.tmp": flushed, renamed
  // over the file, folder flushed. Failures are logged; the values in memory
  // stay. Must not be called with mu_ held.
  void saveSettings();

  // Takes other's values as they are, for a practice copy; writes nothing.
  void CopyFrom(const SettingsStore& other);

  const std::string& SaveDir() const { return dir_; }
  // Whether settings.json was read and decoded at start-up.
  bool HasSavedSettings() const;

  // A graphics preset being applied: while one lives, the graphics setters
  // leave "graphics_preset" as it is.
  class PresetApplication {
   public:
    explicit PresetApplication(SettingsStore& store);
    ~PresetApplication();
    PresetApplication(const PresetApplication&) = delete;
    PresetApplication& operator=(const PresetApplication&) = delete;

   private:
    SettingsStore& store_;
  };

  // Display and window.
  bool IsFullscreen() const;
  void SetFullscreen(bool on);
  std::pair<std::int64_t, std::int64_t> GetWindowedResolution() const;
  void SetWindowedResolution(std::int64_t width, std::int64_t height);
  double GetWindowScale() const;
  void SetWindowScale(double scale);
  std::pair<std::int64_t, std::int64_t> GetFullscreenResolution() const;
  void SetFullscreenResolution(std::int64_t width, std::int64_t height);
  std::pair<std::int64_t, std::int64_t> GetFullscreenResolutionForMonitor(std::string_view name,
                                                                         std::int64_t width,
                                                                         std::int64_t height) const;
  void SetFullscreenResolutionForMonitor(std::string_view name, std::int64_t monitorWidth,
                                         std::int64_t monitorHeight, std::int64_t width,
                                         std::int64_t height);
  struct MonitorPreference {
    std::string name;
    std::int64_t width = 0;
    std::int64_t height = 0;
  };
  MonitorPreference GetMonitorPreference() const;
  void SetMonitorPreference(std::string_view name, std::int64_t width, std::int64_t height);
  bool IsVSyncEnabled() const;
  void SetVSyncEnabled(bool on);

  // Audio.
  bool IsAudioEnabled() const;
  void SetAudioEnabled(bool on);
  std::int64_t GetMusicVolume() const;
  void SetMusicVolume(std::int64_t volume);
  std::int64_t GetSFXVolume() const;
  void SetSFXVolume(std::int64_t volume);
  std::pair<std::string, std::string> GetAudioDevice() const;  // identifier, name
  void SetAudioDevice(std::string_view id, std::string_view name);

  // What an encounter shows.
  bool IsShowFPS() const;
  void SetShowFPS(bool on);
  bool IsShowDamageNums() const;
  void SetShowDamageNums(bool on);  // the presentation preset becomes Custom
  bool IsScreenShake() const;
  void SetScreenShake(bool on);
  bool IsHapticsEnabled() const;
  void SetHapticsEnabled(bool on);
  bool AreHUDBarsGrouped() const;
  void SetHUDBarsGrouped(bool on);
  bool IsAutoSendWaves() const;
  void SetAutoSendWaves(bool on);
  bool IsPhonePlacementPreview() const;
  void SetPhonePlacementPreview(bool on);
  std::int64_t GetLaneStyle() const;
  void SetLaneStyle(std::int64_t style);
  std::int64_t GetPresentationPreset() const;

  // Graphics. Each setter here but SetGraphicsPreset, SetLowLatency and the
  // two emissive levels turns the graphics preset to Custom.
  std::int64_t GetShapeQuality() const;
  void SetShapeQuality(std::int64_t quality);
  double GetRenderScale() const;
  void SetRenderScale(double scale);
  bool IsBloomEnabled() const;
  void SetBloomEnabled(bool on);
  std::int64_t GetBloomQuality() const;
  void SetBloomQuality(std::int64_t quality);
  bool IsDualThresholdBloomEnabled() const;
  void SetDualThresholdBloomEnabled(bool on);
  bool IsEmissiveBloomEnabled() const;
  void SetEmissiveBloomEnabled(bool on);
  std::int64_t GetEmissiveBloomBrightness() const;
  void SetEmissiveBloomBrightness(std::int64_t percent);
  std::int64_t GetEmissiveBloomDarkness() const;
  void SetEmissiveBloomDarkness(std::int64_t percent);
  bool IsFXAAEnabled() const;
  void SetFXAAEnabled(bool on);
  std::int64_t GetAAMode() const;
  void SetAAMode(std::int64_t mode);
  std::int64_t GetMetalFXQuality() const;
  void SetMetalFXQuality(std::int64_t quality);
  bool IsHDREnabled() const;
  void SetHDREnabled(bool on);
  std::int64_t GetHDRBrightness() const;
  void SetHDRBrightness(std::int64_t percent);
  std::int64_t GetHDRDarkness() const;
  void SetHDRDarkness(std::int64_t percent);
  bool IsChromaticAberrationEnabled() const;
  void SetChromaticAberrationEnabled(bool on);
  bool IsScanlinesEnabled() const;
  void SetScanlinesEnabled(bool on);
  bool IsRCASEnabled() const;
  void SetRCASEnabled(bool on);
  bool IsReflectionsEnabled() const;
  void SetReflectionsEnabled(bool on);
  bool IsRayLightingEnabled() const;
  void SetRayLightingEnabled(bool on);
  std::int64_t GetWaveformRenderer() const;
  void SetWaveformRenderer(std::int64_t renderer);
  bool IsAdaptiveQualityEnabled() const;
  void SetAdaptiveQualityEnabled(bool on);
  bool IsLowLatency() const;
  void SetLowLatency(bool on);
  std::int64_t GetGraphicsPreset() const;
  void SetGraphicsPreset(std::int64_t preset);

  // Accessibility.
  std::int64_t GetColorblindMode() const;
  void SetColorblindMode(std::int64_t mode);
  std::int64_t GetUIScale() const;
  void SetUIScale(std::int64_t percent);
  bool IsHighContrastTextEnabled() const;
  void SetHighContrastTextEnabled(bool on);
  bool IsPhotosensitiveMode() const;
  void SetPhotosensitiveMode(bool on);

  // Input and replays.
  std::int64_t GetGamepadCursorSpeed() const;
  void SetGamepadCursorSpeed(std::int64_t speed);
  std::int64_t GetMouseCursorStyle() const;
  void SetMouseCursorStyle(std::int64_t style);
  std::int64_t GetMaxReplays() const;
  void SetMaxReplays(std::int64_t count);

  // Diagnostics.
  bool IsPerfLoggingEnabled() const;
  void SetPerfLoggingEnabled(bool on);
  std::string GetRemoteLogTarget() const;
  void SetRemoteLogTarget(std::string_view target);

 private:
  enum class Marks { kNone, kGraphicsPreset, kPresentationPreset };

  template <class T>
  T read(T Settings::*field) const;
  // Stores under the write lock, marks the preset Custom as asked, then
  // writes the file.
  template <class Change>
  void update(Marks marks, Change&& change);
  void markPresetCustomLocked();
  void markPresentationPresetCustomLocked();

  const std::string dir_;
  const ReplaceTarget target_;
  const bool hermetic_;
  const FileOps ops_;

  mutable std::shared_mutex mu_;
  Settings settings_;
  bool settingsLoaded_ = false;
  bool applyingPreset_ = false;

  std::mutex settingsSaveMu_;
  base::json::Writer encoder_;
  // Set when settings.json could not be read, or was undecodable and could
  // not be moved aside.
  bool keepUnreadableFile_ = false;
};

}  // namespace lq::save
