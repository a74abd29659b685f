// The effects drawn many at a time, one draw per frame each: enemy auras,
// pulse and blast orbs and the Fortissimo spectrum rings. Each instance is a square
// whose vertex colour carries its centre, radius and type. Absent (null)
// until their Init succeeded; callers skip them then.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/error.h"
#include "internal/render/shapes/rect_effect.h"
#include "internal/render/shapes/shader_batch.h"

namespace lq::shapes {

class AuraShader {
 public:
  AuraShader(std::unique_ptr<engine::Shader> single, std::unique_ptr<engine::Shader> batched);
  // World coordinates; the square's side is trunc(2R + 12·scale), no minimum.
  void AddToBatch(double x, double y, double radius, int64_t auraType);
  void DrawBatch(engine::Image* dst, double time);
  void ResetBatch() { batch_.Reset(); }
  ShaderBatch& Batch() { return batch_; }
  engine::Shader* Shader() const { return single_.shader(); }
  engine::Shader* BatchShader() const { return batched_.get(); }

 private:
  RectEffect<8> single_;  // compiled and checked; nothing draws it
  std::unique_ptr<engine::Shader> batched_;
  ShaderBatch batch_;
  float time_ = 0;
};

class BlastOrbShader {
 public:
  BlastOrbShader(std::unique_ptr<engine::Shader> single, std::unique_ptr<engine::Shader> batched);
  // One orb in its own square of side trunc(3R + 4·scale); nothing below 4.
  void DrawBlastOrb(engine::Image* dst, double x, double y, double radius, double time);
  void AddToBatch(double x, double y, double radius);
  void DrawBatch(engine::Image* dst, double time);
  void ResetBatch() { batch_.Reset(); }
  ShaderBatch& Batch() { return batch_; }
  engine::Shader* Shader() const { return single_.shader(); }
  engine::Shader* BatchShader() const { return batched_.get(); }

 private:
  RectEffect<4> single_;
  std::unique_ptr<engine::Shader> batched_;
  ShaderBatch batch_;
  float time_ = 0;
};

// Pulse shots as balls of cyan lightning. Only the batched program exists:
// nothing draws a single pulse orb.
class PulseOrbShader {
 public:
  explicit PulseOrbShader(std::unique_ptr<engine::Shader> batched);
  // Side trunc(3R + 4·scale); nothing below 4.
  void AddToBatch(double x, double y, double radius);
  void DrawBatch(engine::Image* dst, double time);
  void ResetBatch() { batch_.Reset(); }
  ShaderBatch& Batch() { return batch_; }
  engine::Shader* Shader() const { return shader_.get(); }

 private:
  std::unique_ptr<engine::Shader> shader_;
  ShaderBatch batch_;
  float time_ = 0;
};

class FortissimoShader {
 public:
  explicit FortissimoShader(std::unique_ptr<engine::Shader> batched);
  void SetSpectrum(const std::array<float, 32>& spectrum) { cachedSpectrum_ = spectrum; }
  // Side trunc(2R + 6·scale); nothing below 4.
  void AddTowerToBatch(double x, double y, double radius);
  void DrawBatch(engine::Image* dst, double time);
  void ResetBatch() { batch_.Reset(); }
  ShaderBatch& Batch() { return batch_; }
  engine::Shader* Shader() const { return shader_.get(); }

 private:
  std::unique_ptr<engine::Shader> shader_;
  ShaderBatch batch_;
  std::array<float, 33> uniforms_{};  // Time, Spectrum[32]
  std::array<float, 32> cachedSpectrum_{};
};

base::Status InitAuraShader();
base::Status InitBlastOrbShader();
base::Status InitFortissimoShader();
base::Status InitPulseOrbShader();
AuraShader* Aura();
BlastOrbShader* BlastOrb();
PulseOrbShader* PulseOrb();
FortissimoShader* Fortissimo();
// Test hooks: the effect becomes absent.
void ClearAura();
void ClearBlastOrb();
void ClearFortissimo();
void ClearPulseOrb();

}  // namespace lq::shapes
