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
  bool suspended = false;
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

void OnSuspendAudio(std::function<base::Status()> hook) {
  std::lock_guard lock(hooks().mu);
  hooks().suspend = std::move(hook);
}

void OnResumeAudio(std::function<base::Status()> hook) {
  std::lock_guard lock(hooks().mu);
  hooks().resume = std::move(hook);
}

base::Status suspendAudio() {
  hookRegistry& r = hooks();
  std::lock_guard lock(r.mu);
  if (r.suspended) return {};
  r.suspended = true;
  return callIfSet(r.suspend);
}

base::Status resumeAudio() {
  hookRegistry& r = hooks();
  std::lock_guard lock(r.mu);
  if (!r.suspended) return {};
  r.suspended = false;
  return callIfSet(r.resume);
}

}  // namespace engine::ui
