// Versus content shared by both kinds of match, and the rule set of the
// deterministic lockstep engine: its defaults, checks and fingerprint, the
// versus level "Mirror Quill" and its waves, which repeat and grow without
// end past the authored fifteen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "internal/data/levels.h"
#include "internal/data/waves.h"

namespace lq::data {

// Every failure of a versus rule check wraps one of these, so a caller can
// recognise the kind with Error::Is.
extern const base::Error ErrInvalidVersusRules;

struct VersusRules {
  std::uint16_t Version = 0;
  std::uint16_t TickRate = 0;
  std::uint16_t InputDelayTicks = 0;
  std::uint16_t DigestIntervalTicks = 0;
  std::uint32_t OpeningBuildTicks = 0;
  std::uint32_t IntermissionTicks = 0;
  std::uint32_t MatchCapTicks = 0;
  std::uint16_t AuthoredWaveCount = 0;
  std::int64_t StartingCurrency = 0;
  std::int64_t StartingIntegrity = 0;
  std::uint8_t KillBountyPercent = 0;
  std::uint8_t WaveStipendPercent = 0;
  std::uint16_t SuddenDeathHealthStepBPS = 0;
  std::uint16_t SuddenDeathSpeedStepBPS = 0;
  std::uint16_t DisconnectGraceSeconds = 0;
  std::uint16_t MaxUnackedTicks = 0;
  std::uint32_t MaxInputBytesPerSeat = 0;
  std::array<std::string, 8> CoreSet;  // the match's tower set

  // The first reason the rules cannot be played, or nothing.
  base::Status Validate() const;
};

VersusRules DefaultVersusRules();

// Whether enemies of this kind may walk a versus wave: one of eight plain
// kinds, using none of the mechanics the versus simulation leaves out.
bool IsVersusEnemySupported(std::string_view enemyID);

// The bytes the rule fingerprint is taken over: every number as 8 bytes
// little-endian, every identifier as its length and bytes.
std::vector<std::uint8_t> VersusRulesFingerprintInput(const VersusRules& rules);
// SHA-256 of those bytes.
std::array<std::uint8_t, 32> VersusRulesHash(const VersusRules& rules);

struct SuddenDeathMultipliers {
  double Health = 1;
  double Speed = 1;
};
SuddenDeathMultipliers versusSuddenDeathMultipliers(std::int64_t authoredWaveCount, std::uint16_t healthStepBPS,
                                                    std::uint16_t speedStepBPS, std::int64_t wave);
SuddenDeathMultipliers VersusSuddenDeathMultipliers(const VersusRules& rules, std::int64_t wave);

// The versus level, id 200, as a fresh copy; nothing for any other id.
std::optional<LevelDef> GetVersusLevel(std::int64_t levelID);

// Copies of the fifteen authored waves.
std::vector<WaveDef> GetVersusWaves();

// A lockstep match's wave from 1 up; nothing below 1 or for rules that do
// not validate.
std::optional<WaveDef> GetVersusWave(const VersusRules& rules, std::int64_t number);

// The shared wave lookup: authored waves, then the last six repeating with
// 6% more enemies and 5% more bonus per wave past the list.
WaveDef getVersusWave(std::int64_t number);

// Start-up step: the versus level's core and its starting purse and lives.
void CompleteVersusLevel(std::int64_t startingCurrency, std::int64_t startingLives);

}  // namespace lq::data
