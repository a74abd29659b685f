#include "internal/data/versus_live.h"

#include <fmt/format.h>

#include <set>

#include "base/quote.h"
#include "internal/data/hero_towers.h"
#include "internal/data/towers.h"
#include "internal/data/versus_checks.h"
#include "internal/data/versus_tower_kit.h"

namespace lq::data {

const base::Error ErrInvalidProductionVersusRules("data: invalid production versus rules");

namespace {

const ProductionVersusRules kDefaults = {
    .Version = 2,
    .TowerKitVersion = 1,
    .TickRate = 60,
    .OpeningBuildTicks = 1200,
    .IntermissionTicks = 480,
    .MatchCapTicks = 90000,
    .AuthoredWaveCount = 15,
    .StartingCurrency = 450,
    .StartingIntegrity = 20,
    .KillBountyDivisor = 4,
    .AuthoredWaveBonusBPS = 7500,
    .WaveClearBonusBase = 0,
    .WaveClearBonusPerWave = 0,
    .SuddenDeathHealthStepBPS = 1200,
    .SuddenDeathSpeedStepBPS = 500,
    .MaxTowersPerSeat = 48,
    .TowerRoster = {"pulse", "beam", "rapid", "splash", "slowing", "poison", "sniper", "missile", "tesla",
                    "disruptor", "gravity", "drone", "prism", "sentinel", "nexus", "tempo"}};

base::Status invalid(std::string_view what) { return invalidVersusRules(ErrInvalidProductionVersusRules, what); }

FingerprintBytes fingerprint(const ProductionVersusRules& r) {
  FingerprintBytes out;
  // The tag's closing zero byte is part of it.
  out.Raw(std::string_view("lantern-quill/production-versus-rules/v2\0", 41));
  for (std::uint64_t v : {std::uint64_t{r.Version}, std::uint64_t{r.TowerKitVersion}, std::uint64_t{r.TickRate},
                          std::uint64_t{r.OpeningBuildTicks}, std::uint64_t{r.IntermissionTicks},
                          std::uint64_t{r.MatchCapTicks}, std::uint64_t{r.AuthoredWaveCount}}) {
    out.Number(v);
  }
  out.Signed(r.StartingCurrency);
  out.Signed(r.StartingIntegrity);
  out.Number(r.KillBountyDivisor);
  out.Number(r.AuthoredWaveBonusBPS);
  out.Signed(r.WaveClearBonusBase);
  out.Signed(r.WaveClearBonusPerWave);
  out.Number(r.SuddenDeathHealthStepBPS);
  out.Number(r.SuddenDeathSpeedStepBPS);
  out.Number(r.MaxTowersPerSeat);
  for (const std::string& tower : r.TowerRoster) {
    out.Text(tower);
    std::optional<ProductionVersusTowerKit> kit = ProductionVersusTowerKitFor(tower);
    if (!kit) {
      out.Number(0);
      continue;
    }
    out.Number(kit->ModeCount);
    for (std::size_t i = 0; i < kit->ModeCount; ++i) {
      out.Text(kit->ModeSkills[i]);
      out.Text(kit->Modes[i]);
    }
    out.Text(kit->UltimateSkill);
  }
  return out;
}

}  // namespace

ProductionVersusRules DefaultProductionVersusRules() { return kDefaults; }

base::Status ProductionVersusRules::Validate() const {
  if (Version != 2) return invalid(fmt::format("unsupported version {}", Version));
  if (TowerKitVersion != 1) return invalid(fmt::format("unsupported tower kit version {}", TowerKitVersion));
  if (TickRate != 60) return invalid(fmt::format("tick rate {}", TickRate));
  if (OpeningBuildTicks == 0 || IntermissionTicks == 0 || MatchCapTicks == 0) return invalid("zero match timing");
  if (AuthoredWaveCount != GetVersusWaves().size()) {
    return invalid(fmt::format("authored wave count {}", AuthoredWaveCount));
  }
  if (StartingCurrency < 0 || StartingIntegrity < 1) return invalid("starting resources");
  if (KillBountyDivisor == 0) return invalid("zero kill-bounty divisor");
  if (AuthoredWaveBonusBPS == 0 || AuthoredWaveBonusBPS > 10000) {
    return invalid(fmt::format("authored wave bonus {} BPS", AuthoredWaveBonusBPS));
  }
  if (WaveClearBonusBase < 0 || WaveClearBonusPerWave < 0) return invalid("negative wave-clear bonus");
  if (SuddenDeathHealthStepBPS == 0 || SuddenDeathSpeedStepBPS == 0) return invalid("zero sudden-death scaling");
  if (MaxTowersPerSeat == 0 || MaxTowersPerSeat > 100) {
    return invalid(fmt::format("per-seat tower cap {}", MaxTowersPerSeat));
  }
  std::set<std::string_view> seen;
  for (const std::string& tower : TowerRoster) {
    if (GetTower(tower) == nullptr || IsHeroTower(tower)) {
      return invalid(fmt::format("invalid Core Set tower {}", base::Quote(tower)));
    }
    if (!seen.insert(tower).second) return invalid(fmt::format("duplicate Core Set tower {}", base::Quote(tower)));
    if (!ProductionVersusTowerKitFor(tower)) {
      return invalid(fmt::format("invalid competitive tower kit for {}", base::Quote(tower)));
    }
  }
  if (std::optional<std::string> flaw = authoredVersusWaveFlaw("invalid")) return invalid(*flaw);
  return {};
}

std::vector<std::uint8_t> ProductionVersusRulesFingerprintInput(const ProductionVersusRules& rules) {
  return fingerprint(rules).Bytes();
}

std::array<std::uint8_t, 32> ProductionVersusRulesHash(const ProductionVersusRules& rules) {
  return fingerprint(rules).SHA256();
}

std::optional<WaveDef> GetProductionVersusWave(const ProductionVersusRules& rules, std::int64_t number) {
  if (number < 1 || !rules.Validate()) return std::nullopt;
  return getVersusWave(number);
}

SuddenDeathMultipliers ProductionVersusSuddenDeathMultipliers(const ProductionVersusRules& rules, std::int64_t wave) {
  return versusSuddenDeathMultipliers(rules.AuthoredWaveCount, rules.SuddenDeathHealthStepBPS,
                                      rules.SuddenDeathSpeedStepBPS, wave);
}

}  // namespace lq::data
