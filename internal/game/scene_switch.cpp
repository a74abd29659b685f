#include "internal/game/scene_switch.h"

#include <algorithm>

#include "base/log.h"

namespace lq::game {
namespace {
constexpr double kFadeStep = 1.0 / 15.0;
}  // namespace

void SceneSwitcher::Register(SceneID id, std::shared_ptr<Scene> scene) { scenes_[id] = std::move(scene); }

Scene* SceneSwitcher::Registered(SceneID id) const {
  auto it = scenes_.find(id);
  return it == scenes_.end() ? nullptr : it->second.get();
}

void SceneSwitcher::Queue(SceneID id) {
  if (next_ == id) return;
  LQ_LOG("[SCENE] queued {} -> {}", current_ ? SceneName(currentID_) : "none", SceneName(id));
  next_ = id;
}

bool SceneSwitcher::Advance() {
  if (!next_) {
    if (fadeAlpha_ > 0) fadeAlpha_ = std::max(0.0, fadeAlpha_ - kFadeStep);
    return false;
  }
  if (!fading_) {
    // A request made while fading back in starts again from clear.
    fading_ = true;
    fadeAlpha_ = 0;
  }
  fadeAlpha_ += kFadeStep;
  if (fadeAlpha_ < 1) return false;
  fadeAlpha_ = 1;
  swap();
  return true;
}

void SceneSwitcher::swap() {
  if (current_) current_->OnExit();
  const SceneID id = *next_;
  current_ = Registered(id);
  currentID_ = id;
  providers_.fill(current_);
  if (current_) current_->OnEnter();
  LQ_LOG("[SCENE] entered {}", SceneName(id));
  next_.reset();
  fading_ = false;
}

bool SceneSwitcher::EnsureProviders() {
  if (providers_.ready) return false;
  providers_.fill(current_);
  return true;
}

}  // namespace lq::game
