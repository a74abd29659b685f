// Where the encounter hears the music. The four live reads (a beat, and the
// bass, middle and treble energies) reach the simulation only through this
// role, so a run can be fed the same reads again: the audio player's
// analysis in play, a tick-indexed table in tests and replays, and nothing
// at all headless (the reads then stay zero and the music changes nothing).
#pragma once

#include <cstdint>
#include <span>

namespace lq::gameplay {

class AudioPlayer;

struct MusicReads {
  bool Beat = false;
  double Bass = 0;
  double Mid = 0;
  double Treble = 0;
};

class MusicInput {
 public:
  // The reads for one simulation tick.
  virtual MusicReads ReadMusic(std::uint32_t tick) = 0;

 protected:
  ~MusicInput() = default;
};

// The running game's ears: the audio player's live analysis.
class AudioMusicInput final : public MusicInput {
 public:
  void SetPlayer(AudioPlayer* player) { audio = player; }
  MusicReads ReadMusic(std::uint32_t tick) override;

 private:
  AudioPlayer* audio = nullptr;
};

// One row per tick where a read changes; the reads hold until the next row.
struct MusicReadRow {
  std::uint32_t Tick = 0;
  MusicReads Reads;
};

// Reads from a table sorted by tick: before the first row everything is
// zero. The table is borrowed and must outlive the input.
class TableMusicInput final : public MusicInput {
 public:
  explicit TableMusicInput(std::span<const MusicReadRow> rows) : rows(rows) {}
  MusicReads ReadMusic(std::uint32_t tick) override;

 private:
  std::span<const MusicReadRow> rows;
};

}  // namespace lq::gameplay
