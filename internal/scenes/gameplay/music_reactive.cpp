#include "internal/scenes/gameplay/music_reactive.h"

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

// Counts down in unscaled tick time, whatever the game speed. The towers'
// shots and the heroes read the result through the combat's music factor;
// a networked match keeps that factor at 1.
void Scene::updateMusicReactive(double dt) {
  if (musicInput != nullptr) {
    if (mcpFrozen) {
      musicReactive = {};
    } else {
      const MusicReads r = musicInput->ReadMusic(replayTick + 1);
      musicReactive.BassEnergy = r.Bass;
      musicReactive.MidEnergy = r.Mid;
      musicReactive.TrebleEnergy = r.Treble;
      musicReactive.BeatThisTick = r.Beat;
      if (r.Beat) musicReactive.BeatBonusWindow = kBeatBonusWindow;
      if (musicReactive.BeatBonusWindow > 0) musicReactive.BeatBonusWindow -= dt;
    }
  }
  CombatWorld& w = combat.world;
  w.networkOpen = mp.conn != nullptr;
  w.beatBonusWindow = musicReactive.BeatBonusWindow;
  w.bassEnergy = musicReactive.BassEnergy;
  w.midEnergy = musicReactive.MidEnergy;
  w.trebleEnergy = musicReactive.TrebleEnergy;
}

}  // namespace lq::gameplay
