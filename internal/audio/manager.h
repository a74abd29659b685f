// The audio service: one per process, created at start-up with the saved
// output device. It owns the engine's audio context, the 16 effect voices and
// the effect templates, and plays the 38 effects with cooldowns, priorities,
// pan and ducking. Every operation runs on the game thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "engine/audio/context.h"
#include "engine/audio/player.h"
#include "internal/audio/reusable_pcm_source.h"
#include "internal/audio/sfx_mix.h"
#include "internal/audio/sfx_templates.h"

namespace lq::audio {

// A music track number of the service's table (1 to 17); 0 means none.
using MusicTrack = std::int64_t;

struct ManagerOptions {
  // The output; null means the system's (SDL, or the silent sink).
  audioout::Platform* platform = nullptr;
  // The clock the effects' cooldowns read.
  std::function<sfxClock::time_point()> now = [] { return sfxClock::now(); };
};

class Manager {
 public:
  // Always gives a service; one whose audio could not start plays nothing.
  static std::unique_ptr<Manager> NewManagerWithDevice(std::string deviceID, std::string deviceName,
                                                       ManagerOptions options = {});
  ~Manager();
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;

  bool IsInitialized() const { return initialized_; }
  const std::optional<base::Error>& GetInitError() const { return initError_; }
  void SetEnabled(bool on);
  bool IsEnabled() const { return enabled_; }
  void SetSFXVolume(double v);
  double GetSFXVolume() const { return sfxVolume_; }
  void SetMusicVolume(double v);
  double GetMusicVolume() const { return musicVolume_; }
  std::pair<std::string, std::string> GetCurrentDevice() const { return {deviceID_, deviceName_}; }
  std::pair<std::string, std::string> GetStartupDevice();
  // The choice is logged and applies at the next start.
  base::Status SwitchDevice(const std::string& deviceID, const std::string& deviceName);
  void SetAudioBufferSize(std::int64_t ns);
  void Close();

  // One tick of the service.
  void Update();

  // ---- sound effects
  void PlaySound(std::int64_t sound) { (void)TryPlaySound(sound); }
  // True when a voice started; false when the request was dropped.
  bool TryPlaySound(std::int64_t sound);
  // The sounds requested since the last drain (at most 64 wait).
  void DrainRecentSounds(std::vector<std::int64_t>& out);

  // ---- music: no track is loaded yet, so these answer as with none
  MusicTrack GetCurrentTrack() const { return currentMusic_; }
  void PlayMusic(MusicTrack) {}
  void StopMusic() {}

  // ---- what the mix is doing, for the visuals and tests
  std::size_t ActiveVoices() const { return activeSFX_.size(); }
  const sfxMixState& Mix() const { return sfxMix_; }
  // Volumes of the playing voices, oldest first.
  std::vector<double> VoiceVolumes() const;
  engine::audio::Context* AudioContext() const { return context_.get(); }
  const sfxTemplateBank& Templates() const { return templates_; }

 private:
  struct sfxVoice {
    engine::audio::Player* player = nullptr;
    sfxPriority priority = 0;
    double gain = 0;
    std::uint64_t sequence = 0;
    std::int64_t poolSlot = 0;
  };
  struct sfxVoicePoolSlot {
    reusablePCMSource source;
    std::unique_ptr<engine::audio::Player> player;
    bool inUse = false;
  };

  Manager(std::string deviceID, std::string deviceName, ManagerOptions options);
  base::Status initContext();
  base::Status prepareSFXVoicePool();
  void closeSFXVoicePool();
  double voiceVolume(const sfxVoice& v) const;
  void applySFXVoiceVolumes();
  void removeSFXVoice(std::size_t index);
  void pruneSFXVoices();
  void updateSFXMix(std::int64_t dtNanos);

  std::mutex mu_;
  std::shared_ptr<engine::audio::Context> context_;
  bool enabled_ = true;
  bool initialized_ = false;
  std::optional<base::Error> initError_;
  double sfxVolume_ = 1.0;
  double musicVolume_ = 0.7;
  MusicTrack currentMusic_ = 0;
  std::int64_t audioBufferSize_ = 200'000'000;
  std::string deviceID_, deviceName_;
  // The published musical key, root × 2 + 1 when minor; C major until the
  // music's analysis publishes another.
  std::atomic<std::uint32_t> currentKey_{0};

  std::vector<std::int64_t> recentSounds_;
  std::vector<sfxVoice> activeSFX_;
  std::vector<sfxVoicePoolSlot> sfxVoicePool_;
  std::vector<std::uint8_t> sfxPCMArena_;
  sfxTemplateBank templates_;
  sfxMixState sfxMix_;
  ManagerOptions options_;
};

}  // namespace lq::audio
