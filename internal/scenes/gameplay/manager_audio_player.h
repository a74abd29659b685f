// The encounter's audio role played by the audio manager: effects through
// its voices; music and the analysis answer as the manager does while it
// has no track.
#pragma once

#include "internal/audio/manager.h"
#include "internal/scenes/gameplay/roles.h"

namespace lq::gameplay {

class ManagerAudioPlayer final : public AudioPlayer, public PrioritySoundPlayer {
 public:
  explicit ManagerAudioPlayer(audio::Manager* m) : m_(m) {}

  bool BeatDetected() override { return false; }
  double GetBassEnergy() override { return 0; }
  double GetMidEnergy() override { return 0; }
  double GetTrebleEnergy() override { return 0; }
  MusicTrack GetCurrentTrack() override { return m_->GetCurrentTrack(); }
  void PlayMusic(MusicTrack track) override { m_->PlayMusic(track); }
  base::Status PlayExternalTrack(std::span<const std::uint8_t>) override { return base::Fail("audio not initialized"); }
  void SetExternalTrackControl(bool) override {}
  void SetGameMusicSeed(std::int64_t) override {}
  void PlaySound(SoundType sound) override { m_->PlaySound(sound); }
  bool TryPlaySound(std::int64_t sound) override { return m_->TryPlaySound(sound); }

 private:
  audio::Manager* m_;
};

}  // namespace lq::gameplay
