#include "internal/scenes/gameplay/music_reactive.h"

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

// Counts down in unscaled tick time, whatever the game speed.
void Scene::updateMusicReactive(double dt) {
  if (audio == nullptr) return;
  if (mcpFrozen) {
    musicReactive = {};
    return;
  }
  musicReactive.BassEnergy = audio->GetBassEnergy();
  musicReactive.MidEnergy = audio->GetMidEnergy();
  musicReactive.TrebleEnergy = audio->GetTrebleEnergy();
  if (audio->BeatDetected()) musicReactive.BeatBonusWindow = kBeatBonusWindow;
  if (musicReactive.BeatBonusWindow > 0) musicReactive.BeatBonusWindow -= dt;
}

}  // namespace lq::gameplay
