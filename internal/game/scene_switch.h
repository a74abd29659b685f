// The scene registry and the switch between scenes: a queued switch fades
// to black over 15 ticks, swaps scenes at full black (the old scene's
// OnExit, then the new one's OnEnter) and fades back in. A plain object
// driven one tick at a time, so its timing is tested without a window.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "internal/game/scene.h"

namespace lq::game {

class SceneSwitcher {
 public:
  // Stores the scene under id, replacing any scene stored there.
  void Register(SceneID id, std::shared_ptr<Scene> scene);
  Scene* Registered(SceneID id) const;
  // Queues a switch; a second request for the identifier already queued is
  // ignored, any other replaces it.
  void Queue(SceneID id);
  // One tick of the fade. True when the swap happened in this tick.
  bool Advance();

  Scene* Current() const { return current_; }
  SceneID CurrentID() const { return currentID_; }
  std::optional<SceneID> Queued() const { return next_; }
  // Opacity of the black fade rectangle, 0 to 1.
  double FadeAlpha() const { return fadeAlpha_; }
  sceneProviders& Providers() { return providers_; }
  // Fills the capability cache from the current scene if it is not ready;
  // true when it did.
  bool EnsureProviders();

 private:
  void swap();

  std::map<SceneID, std::shared_ptr<Scene>> scenes_;
  Scene* current_ = nullptr;
  SceneID currentID_ = 0;
  std::optional<SceneID> next_;
  sceneProviders providers_;
  double fadeAlpha_ = 0;
  bool fading_ = false;
};

}  // namespace lq::game
