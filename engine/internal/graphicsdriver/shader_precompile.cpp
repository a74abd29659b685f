#include "engine/internal/graphicsdriver/shader_precompile.h"

#include "base/fatal.h"

namespace engine::graphicsdriver {

void ShaderCompilation::Complete(base::Status outcome) {
  {
    std::lock_guard lock(mu_);
    if (done_.load(std::memory_order_relaxed)) base::Fatal("graphicsdriver: ShaderCompilation completed twice");
    outcome_ = std::move(outcome);
    done_.store(true, std::memory_order_release);
  }
  cv_.notify_all();
}

std::pair<bool, base::Status> ShaderCompilation::Poll() const {
  if (!done_.load(std::memory_order_acquire)) return {false, {}};
  std::lock_guard lock(mu_);
  return {true, outcome_};
}

base::Status ShaderCompilation::Wait() const {
  std::unique_lock lock(mu_);
  cv_.wait(lock, [this] { return done_.load(std::memory_order_relaxed); });
  return outcome_;
}

std::shared_ptr<ShaderCompilation> NewShaderCompilation() { return std::make_shared<ShaderCompilation>(); }

}  // namespace engine::graphicsdriver
