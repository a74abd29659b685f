// The wave runtime's records: the wave manager that decides when each wave
// starts and releases its enemies on their timetable, the boss record that
// holds a boss back for its entrance, the first-sighting alerts, and the
// notice shown when a wave cannot start.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "internal/data/types.h"
#include "internal/scenes/gameplay/enemy.h"
#include "internal/scenes/gameplay/wave_pips.h"
#include "internal/scenes/gameplay/wavegen/active_wave.h"

namespace lq::gameplay {

// Notices that refuse a player's request.
inline constexpr std::string_view kClearAWaveFirst = "CLEAR A WAVE FIRST";
inline constexpr std::string_view kWaveCapacityExceeded = "WAVE CAPACITY EXCEEDED";
inline constexpr double kWaveBlockedSeconds = 1.6;

struct waveManagement {
  std::int64_t number = 0;  // last wave started; waves count from 1
  // Running waves, oldest first. Entries past the end keep their storage
  // for the next wave, so starting one during play allocates nothing.
  std::vector<wavegen::ActiveWave> active;
  std::size_t activeLen = 0;
  bool isActive = false;  // a wave runs or an enemy lives
  double cooldown = 0;
  double cooldownMax = 0;
  std::int64_t earlyBonus = 0;
  WavePipSlots pips;
  bool autoSend = false;
  // The AUTO button's rectangle as the HUD last drew it; width 0 when hidden.
  double autoSendBtnX = 0, autoSendBtnY = 0, autoSendBtnW = 0, autoSendBtnH = 0;
  bool pendingWaveClear = false;

  std::span<wavegen::ActiveWave> Running() { return {active.data(), activeLen}; }
};

struct bossState {
  Enemy* active = nullptr;  // the boss in the health bar
  bool entranceActive = false;
  double entranceTimer = 0;
  std::string_view entranceName;
  double entranceFlashTimer = 0;
  Enemy* pendingEnemy = nullptr;  // admitted, waiting for its entrance to end
  bool deathActive = false;
  double deathTimer = 0;
  double deathX = 0;
  double deathY = 0;
  double deathFlashTimer = 0;
  double deathRingTimer = 0;
  double healthBarAlpha = 0;
};

// First-sighting alerts, per encounter, kept in fixed room: one entry per
// enemy kind met.
struct alertState {
  static constexpr std::size_t kKinds = 64;
  struct kindAlert {
    std::string_view id;
    double timer = 0;  // seconds the HUD still shows the alert
  };
  bool flyingShown = false;
  double flyingTimer = 0;
  double hiveSplitTimer = 0;  // the hive-split banner; nothing raises it yet
  std::array<kindAlert, kKinds> kinds{};
  std::size_t kindCount = 0;

  // The entry of id, or nullptr.
  kindAlert* Find(std::string_view id);
  // Marks id shown; answers false when it was shown before or no room is left.
  bool MarkShown(std::string_view id);
};

// The wave notices and roster flags of the HUD text cache.
struct waveNotice {
  std::string_view waveBlockedText;
  double waveBlockedTimer = 0;
  bool threatIconsDirty = false;
  std::size_t lastActiveWaveCount = 0;
};

}  // namespace lq::gameplay
