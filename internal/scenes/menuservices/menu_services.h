// What the front scenes and the hub ask of the audio service: menu sounds
// and music. A scene tolerates it being absent (no sounds).
#pragma once

#include <cstdint>

namespace lq::menuservices {

// Sounds and tracks of the menus.
inline constexpr int kSoundConfirm = 11;  // "ui_confirm"
inline constexpr int kSoundCancel = 12;   // "ui_cancel"
inline constexpr int kMenuMusic = 1;

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlaySound(int sound) = 0;
  // Starts the track unless it already plays.
  virtual void PlayMusic(int track) = 0;
  virtual void SetScreenDimensions(int64_t w, int64_t h) = 0;
};

}  // namespace lq::menuservices
