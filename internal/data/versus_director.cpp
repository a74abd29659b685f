#include "internal/data/versus_director.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/quote.h"
#include "internal/data/enemies.h"
#include "internal/data/versus_checks.h"

namespace lq::data {

const base::Error ErrInvalidProductionVersusDirectorRules("data: invalid production versus director rules");

namespace {

base::Status invalid(std::string_view what) {
  return invalidVersusRules(ErrInvalidProductionVersusDirectorRules, what);
}

}  // namespace

ProductionVersusDirectorRules DefaultProductionVersusDirectorRules() {
  return {.Version = 1,
          .StartingSignal = 100,
          .SignalCap = 250,
          .SignalPerWave = 35,
          .SignalPerFiveWaves = 5,
          .TierTwoLifetimeSignal = 140,
          .TierThreeLifetimeSignal = 360,
          .MaxQueuedPackets = 8,
          .MaxQueuedPacketsPerSeat = 2,
          .RushCost = 75,
          .RushCooldownTicks = 2100,
          .RushTelegraphTicks = 180,
          .RushEnemyID = "fast",
          .RushEnemyCount = 6,
          .FermataCost = 50,
          .FermataCooldownTicks = 3600,
          .FermataAbility = ARIAFermata};
}

base::Status ProductionVersusDirectorRules::Validate() const {
  if (Version != 1) return invalid(fmt::format("unsupported version {}", Version));
  if (StartingSignal == 0 || SignalCap < StartingSignal) return invalid("starting Signal/cap");
  if (SignalPerWave == 0 || SignalPerFiveWaves == 0) return invalid("zero wave Signal");
  if (TierTwoLifetimeSignal == 0 || TierThreeLifetimeSignal <= TierTwoLifetimeSignal) {
    return invalid("tier thresholds");
  }
  if (MaxQueuedPackets == 0 || MaxQueuedPacketsPerSeat == 0 || MaxQueuedPacketsPerSeat > MaxQueuedPackets) {
    return invalid("packet queue bounds");
  }
  if (RushCost == 0 || RushCost > SignalCap || RushCooldownTicks == 0 || RushTelegraphTicks == 0) {
    return invalid("RUSH contract");
  }
  if (RushEnemyCount == 0 || RushEnemyCount > 32) return invalid("RUSH enemy count");
  if (GetEnemy(RushEnemyID) == nullptr) return invalid(fmt::format("unknown RUSH enemy {}", base::Quote(RushEnemyID)));
  if (FermataCost == 0 || FermataCost > SignalCap || FermataCooldownTicks == 0) return invalid("FERMATA contract");
  if (FermataAbility != ARIAFermata || GetStarUpgrade("star_fm_1") == nullptr) return invalid("FERMATA ability");
  return {};
}

std::uint16_t ProductionVersusWaveSignal(const ProductionVersusDirectorRules& rules, std::int64_t wave) {
  if (wave <= 0) return 0;
  const std::int64_t signal = std::int64_t{rules.SignalPerWave} + std::int64_t{rules.SignalPerFiveWaves} * (wave / 5);
  return static_cast<std::uint16_t>(std::min<std::int64_t>(signal, rules.SignalCap));
}

std::uint8_t ProductionVersusTier(const ProductionVersusDirectorRules& rules, std::uint32_t lifetimeSignal) {
  if (lifetimeSignal >= rules.TierThreeLifetimeSignal) return 3;
  if (lifetimeSignal >= rules.TierTwoLifetimeSignal) return 2;
  return 1;
}

}  // namespace lq::data
