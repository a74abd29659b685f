// The Director of live versus play: the Signal economy each seat earns as
// waves go by, its tiers, and the price and timing of its two commands, RUSH
// (extra enemies into the opponent's arena) and FERMATA (hold one's own).
#pragma once

#include <cstdint>
#include <string>

#include "base/error.h"
#include "internal/data/star_upgrades.h"

namespace lq::data {

extern const base::Error ErrInvalidProductionVersusDirectorRules;

struct ProductionVersusDirectorRules {
  std::uint16_t Version = 0;
  std::uint16_t StartingSignal = 0;
  std::uint16_t SignalCap = 0;
  std::uint16_t SignalPerWave = 0;
  std::uint16_t SignalPerFiveWaves = 0;
  std::uint32_t TierTwoLifetimeSignal = 0;
  std::uint32_t TierThreeLifetimeSignal = 0;
  std::uint8_t MaxQueuedPackets = 0;
  std::uint8_t MaxQueuedPacketsPerSeat = 0;
  std::uint16_t RushCost = 0;
  std::uint32_t RushCooldownTicks = 0;
  std::uint32_t RushTelegraphTicks = 0;
  std::string RushEnemyID;
  std::uint8_t RushEnemyCount = 0;
  std::uint16_t FermataCost = 0;
  std::uint32_t FermataCooldownTicks = 0;
  ARIAAbilityType FermataAbility = ARIANone;

  base::Status Validate() const;
};

ProductionVersusDirectorRules DefaultProductionVersusDirectorRules();

// Signal awarded for a wave: the per-wave amount plus a step per five wave
// numbers, at most the cap; 0 for no wave.
std::uint16_t ProductionVersusWaveSignal(const ProductionVersusDirectorRules& rules, std::int64_t wave);

// Tier 1, 2 or 3 for a seat's lifetime Signal.
std::uint8_t ProductionVersusTier(const ProductionVersusDirectorRules& rules, std::uint32_t lifetimeSignal);

}  // namespace lq::data
