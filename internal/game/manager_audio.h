// The audio service as the application object holds it: the real audio
// manager behind the few operations the shell calls.
#pragma once

#include <memory>

#include "internal/audio/manager.h"
#include "internal/game/services.h"

namespace lq::game {

class ManagerAudio final : public AudioService {
 public:
  explicit ManagerAudio(std::unique_ptr<audio::Manager> m) : m_(std::move(m)) {}
  // The music's analysis arrives with the music; until then nothing runs.
  void StartAnalysisLoop() override {}
  void SetWaveformTargetHz(int64_t) override {}
  void SetMusicVolume(double v) override { m_->SetMusicVolume(v); }
  void SetSFXVolume(double v) override { m_->SetSFXVolume(v); }
  void Update() override { m_->Update(); }
  void Close() override { m_->Close(); }
  audio::Manager* Manager() override { return m_.get(); }

 private:
  std::unique_ptr<audio::Manager> m_;
};

}  // namespace lq::game
