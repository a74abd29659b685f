// The rule set of live versus play, where the host simulates both arenas:
// defaults, checks, the fingerprint peers compare before a match (the rules
// and every roster tower's kit), and the live wave lookup.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "internal/data/versus.h"

namespace lq::data {

extern const base::Error ErrInvalidProductionVersusRules;

struct ProductionVersusRules {
  std::uint16_t Version = 0;
  std::uint16_t TowerKitVersion = 0;
  std::uint16_t TickRate = 0;
  std::uint32_t OpeningBuildTicks = 0;
  std::uint32_t IntermissionTicks = 0;
  std::uint32_t MatchCapTicks = 0;
  std::uint16_t AuthoredWaveCount = 0;
  std::int64_t StartingCurrency = 0;
  std::int64_t StartingIntegrity = 0;
  std::uint8_t KillBountyDivisor = 0;       // a kill pays the reward divided by this
  std::uint16_t AuthoredWaveBonusBPS = 0;   // share of a wave's bonus that is paid
  std::int64_t WaveClearBonusBase = 0;
  std::int64_t WaveClearBonusPerWave = 0;
  std::uint16_t SuddenDeathHealthStepBPS = 0;
  std::uint16_t SuddenDeathSpeedStepBPS = 0;
  std::uint16_t MaxTowersPerSeat = 0;
  std::array<std::string, 16> TowerRoster;

  base::Status Validate() const;
};

ProductionVersusRules DefaultProductionVersusRules();

// The bytes of the fingerprint: a domain tag, the rules, then each roster
// tower with its kit.
std::vector<std::uint8_t> ProductionVersusRulesFingerprintInput(const ProductionVersusRules& rules);
std::array<std::uint8_t, 32> ProductionVersusRulesHash(const ProductionVersusRules& rules);

// A live match's wave from 1 up; nothing below 1 or for rules that do not
// validate.
std::optional<WaveDef> GetProductionVersusWave(const ProductionVersusRules& rules, std::int64_t number);

SuddenDeathMultipliers ProductionVersusSuddenDeathMultipliers(const ProductionVersusRules& rules, std::int64_t wave);

}  // namespace lq::data
