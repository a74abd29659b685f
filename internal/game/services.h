// The shared services the application object creates, hands to every scene
// and closes, seen through the few operations the shell itself needs. The
// audio and input packages provide the real ones; until they are built the
// null ones below stand in, so the shell runs complete without them.
#pragma once

#include <cstdint>

namespace lq::input {
class Actions;
class Gamepad;
}  // namespace lq::input

namespace lq::audio {
class Manager;
}  // namespace lq::audio

namespace lq::game {

class AudioService {
 public:
  virtual ~AudioService() = default;
  virtual void StartAnalysisLoop() = 0;
  virtual void SetMusicVolume(double v) = 0;
  virtual void SetSFXVolume(double v) = 0;
  virtual void SetWaveformTargetHz(int64_t hz) = 0;
  virtual void Update() = 0;
  virtual void Close() = 0;
  // The audio manager the scenes hear through; none while the game is silent.
  virtual audio::Manager* Manager() { return nullptr; }
};

// The waveform's analysis keeps pace with the measured frame rate above 30
// frames a second: the rate to ask for, rounded, or 0 to leave it alone.
inline int64_t WaveformTargetHz(double fps) { return fps > 30 ? static_cast<int64_t>(fps + 0.5) : 0; }

// Silence: what a machine without the audio package plays.
class NullAudio final : public AudioService {
 public:
  void StartAnalysisLoop() override {}
  void SetMusicVolume(double) override {}
  void SetSFXVolume(double) override {}
  void SetWaveformTargetHz(int64_t) override {}
  void Update() override {}
  void Close() override {}
};

// Which pointer the player is using, as the cursor step reads it.
struct PointerState {
  bool NavMode = false;            // controller navigation without a pointer
  bool CursorActive = false;       // the controller's virtual cursor is in use
  bool MouseCursorActive = false;  // the mouse is in use
  double CursorX = 0, CursorY = 0;
  double Time = 0;  // the controller's clock, which paces cursor pulses
};

class InputDevices {
 public:
  virtual ~InputDevices() = default;
  // Gamepad, then action state, one tick of dt seconds.
  virtual void Update(double dt) = 0;
  // The virtual cursor's screen, in reference units.
  virtual void SetScreenSize(int64_t w, int64_t h) = 0;
  virtual PointerState Pointer() const = 0;
  virtual void Close() = 0;
  // The devices every scene reads; absent without controller support.
  virtual input::Gamepad* Gamepad() { return nullptr; }
  virtual input::Actions* Actions() { return nullptr; }
};

// No controllers: the mouse is always the pointer.
class MouseOnlyInput final : public InputDevices {
 public:
  void Update(double) override {}
  void SetScreenSize(int64_t, int64_t) override {}
  PointerState Pointer() const override { return {.MouseCursorActive = true}; }
  void Close() override {}
};

}  // namespace lq::game
