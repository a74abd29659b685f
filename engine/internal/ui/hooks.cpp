#include "engine/internal/ui/hooks.h"

#include <mutex>
#include <vector>

namespace engine::ui {
namespace {

struct hookRegistry {
  std::mutex mu;
  std::vector<std::function<base::Status()>> beforeUpdate;
  std::function<base::Status()> suspend;
  std::function<base::Status()> resume;
};

hookRegistry& hooks() {
  static hookRegistry* r = new hookRegistry;
  return *r;
}

base::Status callIfSet(const std::function<base::Status()>& f) { return f ? f() : base::Status{}; }

}  // namespace

void AppendHookOnBeforeUpdate(std::function<base::Status()> hook) {
  std::lock_guard lock(hooks().mu);
  hooks().beforeUpdate.push_back(std::move(hook));
}

base::Status runBeforeUpdateHooks() {
  hookRegistry& r = hooks();
  std::lock_guard lock(r.mu);
  for (const auto& hook : r.beforeUpdate) {
    if (base::Status s = hook(); !s) return s;
  }
  return {};
}

void SetAudioSuspender(std::function<base::Status()> suspend, std::function<base::Status()> resume) {
  std::lock_guard lock(hooks().mu);
  hooks().suspend = std::move(suspend);
  hooks().resume = std::move(resume);
}

base::Status suspendAudio() {
  std::lock_guard lock(hooks().mu);
  return callIfSet(hooks().suspend);
}

base::Status resumeAudio() {
  std::lock_guard lock(hooks().mu);
  return callIfSet(hooks().resume);
}

}  // namespace engine::ui
