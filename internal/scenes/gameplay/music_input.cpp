#include "internal/scenes/gameplay/music_input.h"

#include <algorithm>

#include "internal/scenes/gameplay/roles.h"

namespace lq::gameplay {

MusicReads AudioMusicInput::ReadMusic(std::uint32_t) {
  if (audio == nullptr) return {};
  MusicReads r;
  r.Bass = audio->GetBassEnergy();
  r.Mid = audio->GetMidEnergy();
  r.Treble = audio->GetTrebleEnergy();
  r.Beat = audio->BeatDetected();  // reported once per beat
  return r;
}

MusicReads TableMusicInput::ReadMusic(std::uint32_t tick) {
  const auto after = std::upper_bound(rows.begin(), rows.end(), tick,
                                      [](std::uint32_t t, const MusicReadRow& row) { return t < row.Tick; });
  return after == rows.begin() ? MusicReads{} : std::prev(after)->Reads;
}

}  // namespace lq::gameplay
