// The one-shot completion record of one shader compilation: completed once
// (by the new-shader command or a driver's compiling thread), polled by the
// game thread without blocking, waited on by the render thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "base/error.h"

namespace engine::graphicsdriver {

class ShaderCompilation {
 public:
  // The compilation also covers the pipelines used for clearing.
  bool IncludeClear = false;

  // Stores the outcome, then raises the completion signal. A second call is a
  // broken precondition.
  void Complete(base::Status outcome);
  // (done, outcome) without blocking; (false, success) before completion.
  std::pair<bool, base::Status> Poll() const;
  // Blocks until completion, then returns the outcome.
  base::Status Wait() const;

 private:
  mutable std::mutex mu_;
  mutable std::condition_variable cv_;
  std::atomic<bool> done_{false};
  base::Status outcome_;
};

std::shared_ptr<ShaderCompilation> NewShaderCompilation();

}  // namespace engine::graphicsdriver
