// The wave intelligence beside the pips: the countdown text, the combined
// composition of the waves in flight and the roster of notable enemy kinds in
// the encounter. Each is rebuilt only when its inputs change, into storage
// that keeps its room, so the HUD reads them every frame for nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "internal/data/enemies.h"
#include "internal/data/waves.h"
#include "internal/scenes/gameplay/enemy.h"
#include "internal/scenes/gameplay/wave_pips.h"
#include "internal/scenes/gameplay/wavegen/active_wave.h"

namespace lq::gameplay {

// "5.3s" for 53 tenths of a second; empty for any other kind than "cooldown".
// The text lives in buf.
std::string_view getWaveStatusText(std::array<char, 32>& buf, std::string_view kind,
                                   std::int64_t tenths);

struct wavePreviewEntry {
  std::string_view Name;
  std::int64_t Count = 0;
  data::ShapeType Shape = 0;
  data::RGBA Color;
  data::RGBA GlowColor;
  bool IsFlying = false;
  bool IsShielded = false;
};

// One enemy kind of a previewed wave and how many of it come.
struct wavePreviewCount {
  std::string_view id;
  std::int64_t count = 0;
};

// Display order, stable: the larger count first, then the lower-case name
// (the package's sort names), then the ID.
void sortWavePreviewEnemyIDs(std::span<wavePreviewCount> kinds);
// The row of a kind, from its catalogue record; false for an unknown kind.
bool wavePreviewEntryFor(const wavePreviewCount& kind, wavePreviewEntry& entry);

struct threatIcon {
  std::string_view enemyID;
  data::ShapeType shape = 0;
  data::RGBA color;
  data::RGBA glow;
  std::string_view name;  // the roster label
};

class WavePreview {
 public:
  static constexpr std::size_t kKinds = 64;
  using WaveLookup = std::function<const data::WaveDef*(std::int64_t wave)>;

  // Composition of the waves in flight; unchanged while the same waves fly.
  void rebuildCurrentWaveComp(const WavePipDisplay& live, std::int64_t wavesTotal,
                              const WaveLookup& waveDef);
  // The roster from the running waves' groups and the live enemies.
  void rebuildThreatIcons(std::span<const wavegen::ActiveWave> running,
                          std::span<Enemy* const> enemies);
  void Invalidate() { sigValid = false; }

  std::span<const wavePreviewEntry> Composition() const { return {comp.data(), compLen}; }
  std::span<const threatIcon> Threats() const { return {threats.data(), threatLen}; }
  bool threatDetailsDirty = false;

 private:
  std::array<std::int64_t, 6> sig{};
  std::int64_t sigCount = 0;
  std::int64_t sigWaves = 0;
  bool sigValid = false;
  std::array<wavePreviewEntry, kKinds> comp{};
  std::size_t compLen = 0;
  std::array<threatIcon, 16> threats{};
  std::size_t threatLen = 0;
};

}  // namespace lq::gameplay
