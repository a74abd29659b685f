#include "internal/scenes/gameplay/audio_preparation.h"

#include <algorithm>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

constexpr MusicTrack kBossTheme = 10, kSecondBossTheme = 11, kFinalBossTheme = 12;
constexpr MusicTrack kVictoryTheme = 13, kVictoryLevel15 = 14, kVictoryLevel30 = 15;
constexpr MusicTrack kDefeatTheme = 16;

}  // namespace

EncounterMusic encounterMusicExtras(std::int64_t level, bool versus) {
  EncounterMusic music;
  auto add = [&](MusicTrack t) { music.tracks[music.count++] = t; };
  if (level == 30 || level == 55 || level == 65) {
    add(kSecondBossTheme);
  } else if (level == 75) {
    add(kFinalBossTheme);
  } else {
    add(kBossTheme);
  }
  add(kDefeatTheme);
  if (level == 15) {
    add(kVictoryLevel15);
  } else if (level == 30) {
    add(kVictoryLevel30);
  } else if (level != 75) {
    add(kVictoryTheme);
  }
  const auto list = music.List();
  if (versus && std::find(list.begin(), list.end(), kVictoryTheme) == list.end()) add(kVictoryTheme);
  return music;
}

base::Status Scene::prepareEncounterAudio() {
  if (audio == nullptr) return {};
  auto* preparer = dynamic_cast<GameplayMusicPreparer*>(audio);
  if (preparer == nullptr) return {};
  const EncounterMusic music = encounterMusicExtras(levelNum, gameMode == GameMode::Versus);
  return preparer->PrepareGameplayMusic(music.List());
}

}  // namespace lq::gameplay
