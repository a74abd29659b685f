// Short builders for the parts of an authored co-op operation, so the
// operations read as the tables they were designed from.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "internal/data/coop_campaign.h"

namespace lq::data::coopparts {

// A route of straight segments through the given points.
inline EnemyPath route(std::initializer_list<std::pair<double, double>> points) {
  EnemyPath path;
  path.Points.reserve(points.size());
  for (auto [x, y] : points) path.Points.push_back(PathPoint{.X = x, .Y = y});
  return path;
}

inline CoopPhaseTrigger operationStart() { return CoopPhaseTrigger{.Kind = "operation_start"}; }
inline CoopPhaseTrigger waveComplete(std::int64_t wave) {
  return CoopPhaseTrigger{.Kind = "wave_complete", .Wave = wave};
}
inline CoopPhaseTrigger objectiveComplete(std::string objective) {
  return CoopPhaseTrigger{.Kind = "objective_complete", .ObjectiveID = std::move(objective)};
}

inline CoopInteractableDef interactable(std::string id, CoopInteractableKind kind, CoopSeat seat, double x, double y,
                                        double radius, std::int64_t charges, std::string target) {
  return CoopInteractableDef{.ID = std::move(id),
                             .Kind = std::move(kind),
                             .Seat = seat,
                             .Position = PathPoint{.X = x, .Y = y},
                             .Radius = radius,
                             .Charges = charges,
                             .TargetID = std::move(target)};
}

inline WaveDef wave(std::int64_t number, std::int64_t bonus, std::initializer_list<WaveSpawn> spawns) {
  return WaveDef{.Number = number, .Spawns = spawns, .BonusCurrency = bonus};
}

// The kit of operations 2, 3 and 4: Overture with Fortissimo and Sforzando
// for the host, Adagio with Da Capo and Dissonance for the guest.
inline std::array<CoopQuickKit, 2> overtureAndAdagioKits() {
  return {CoopQuickKit{.SuiteID = "overture",
                       .HeroID = "hero_overture",
                       .Towers = {"pulse", "drone", "sentinel"},
                       .ZAVO = {ARIAFortissimo, ARIASforzando}},
          CoopQuickKit{.SuiteID = "adagio",
                       .HeroID = "hero_adagio",
                       .Towers = {"slowing", "beam", "gravity"},
                       .ZAVO = {ARIADaCapo, ARIADissonance}}};
}

// The shared meter of every authored operation: full at 1000, a 10% floor
// for equal damage, 8-second setup tags. Where Unison is on, a request stays
// open for 10 seconds and Unison lasts 8; where it is off, both stay 0.
inline CoopResonanceDef resonance(std::int64_t handoffValue, bool unison) {
  return CoopResonanceDef{.Enabled = true,
                          .UnisonEnabled = unison,
                          .MeterMax = 1000,
                          .HandoffValue = handoffValue,
                          .EqualDamageMinimumBPS = 1000,
                          .SetupTagDurationTicks = 480,
                          .RequestWindowTicks = unison ? 600 : 0,
                          .UnisonDurationTicks = unison ? 480 : 0};
}

// Operations 1 to 4 all defend one shared core.
inline CoopObjectiveDef defendCore() {
  return CoopObjectiveDef{.ID = "defend_core",
                          .Kind = "defend",
                          .Text = "Keep the shared core online.",
                          .RequiredCount = 1,
                          .FailureLoses = true};
}

}  // namespace lq::data::coopparts
