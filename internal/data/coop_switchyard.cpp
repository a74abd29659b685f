#include "internal/data/coop_switchyard.h"

#include "internal/data/coop_mission_parts.h"

namespace lq::data {
namespace {

using namespace coopparts;

std::vector<WaveDef> switchyardWaves() {
  return {wave(1, 55, {{"basic", 12, 1.0, 0}}),
          wave(2, 60, {{"fast", 10, 0.7, 0}, {"basic", 10, 0.8, 5}}),
          wave(3, 70, {{"tank", 4, 2.3, 0}, {"swarm", 18, 0.35, 5}}),
          wave(4, 85, {{"shielded", 5, 1.8, 0}, {"commander", 1, 1.0, 3}, {"basic", 14, 0.65, 5}}),
          wave(5, 75, {{"basic", 18, 0.7, 0}, {"fast", 8, 0.6, 6}}),
          wave(6, 85, {{"tank", 5, 2.0, 0}, {"warden", 2, 3.0, 2}, {"fast", 10, 0.6, 6}}),
          wave(7, 90, {{"spawner", 3, 3.0, 0}, {"swarm", 22, 0.3, 4}}),
          wave(8, 110, {{"shielded", 6, 1.6, 0}, {"mender", 2, 3.0, 2}, {"tank", 5, 2.0, 6}}),
          wave(9, 100, {{"warden", 2, 3.0, 0}, {"shielded", 5, 1.7, 2}, {"fast", 12, 0.5, 7}}),
          wave(10, 150, {{"warden", 2, 2.0, 0}, {"shielded", 4, 1.6, 2}, {"boss", 1, 1.0, 12}}),
          wave(11, 115, {{"commander", 2, 3.0, 0}, {"tank", 6, 1.8, 2}, {"swarm", 24, 0.28, 7}}),
          wave(12, 180, {{"warden", 2, 2.0, 0}, {"shielded", 5, 1.6, 2}, {"boss", 1, 1.0, 13}})};
}

}  // namespace

std::int64_t CoopSwitchyardPathID(std::int64_t gate, std::uint8_t branch) {
  if (branch >= 3) return -1;
  return gate == CoopSwitchyardWestGate ? branch : 3 + branch;
}

std::vector<EnemyPath> coopSwitchyardPaths() {
  return {route({{320, 540}, {650, 540}, {810, 330}, {1290, 330}, {1420, 540}, {1490, 890}, {1050, 970}}),
          route({{320, 540}, {650, 540}, {810, 750}, {1290, 750}, {1360, 850}, {1210, 930}, {1050, 970}}),
          route({{320, 540}, {650, 540}, {900, 540}, {1050, 620}, {1050, 760}, {1050, 880}, {1050, 970}}),
          route({{1780, 540}, {1450, 540}, {1290, 330}, {810, 330}, {680, 540}, {610, 890}, {1050, 970}}),
          route({{1780, 540}, {1450, 540}, {1290, 750}, {810, 750}, {740, 850}, {890, 930}, {1050, 970}}),
          route({{1780, 540}, {1450, 540}, {1200, 540}, {1050, 620}, {1050, 760}, {1050, 880}, {1050, 970}})};
}

CoopMissionDef coopSwitchyardMission() {
  return CoopMissionDef{
      .ID = 4,
      .Ordinal = 4,
      .Act = 2,
      .Name = "Switchyard",
      .Description =
          "One conductor routes the traffic while the other prepares its destination. Then the jobs reverse.",
      .BriefingID = "coop_op04_briefing",
      .OutroID = "coop_op04_outro",
      .CooperativeLesson =
          "Preview routes, spend routing charges, and exchange Architect and Gunner jobs at intermission.",
      .Climax = "Separate the escorts from two protected payloads, first eastbound and then westbound.",
      .Scope = "L",
      .LayoutID = "coop_switchyard_v1",
      .FullyAuthored = true,
      .Level = LevelDef{.ID = 4,
                        .Name = "Switchyard",
                        .Description =
                            "Two direction gates feed a North kill box, a South kill box, and a shared emergency lane.",
                        .Paths = coopSwitchyardPaths(),
                        .CorePosition = PathPoint{.X = 1050, .Y = 970},
                        .StartingCurrency = 1000,
                        .StartingLives = 20,
                        .DifficultyMult = 1.1},
      .Waves = switchyardWaves(),
      .StartingCurrency = {500, 500},
      .BuildZones = {{"seat0_north", 0, 700, 180, 720, 300},
                     {"seat1_south", 1, 700, 640, 720, 250},
                     {"seat0_approach", 0, 350, 350, 270, 350},
                     {"seat1_approach", 1, 1480, 350, 270, 350},
                     {"shared_emergency", -1, 820, 470, 460, 160}},
      // The runtime's payload resolution completes the two convoys by ID.
      .Objectives = {defendCore(),
                     {"convoy_outbound", "cover_partner", "Destroy the eastbound payload on wave 10.", 1, true},
                     {"convoy_return", "cover_partner", "Destroy the westbound payload on wave 12.", 1, true}},
      .Phases = {{"eastbound_practice",
                  "Eastbound Practice",
                  "P1 routes traffic. P2 prepares South.",
                  operationStart(),
                  waveComplete(4),
                  {"architect", "gunner"},
                  {"route_gate", "handoff"}},
                 {"westbound_practice",
                  "Reverse the Jobs",
                  "P2 routes traffic. P1 prepares North.",
                  waveComplete(4),
                  waveComplete(8),
                  {"gunner", "architect"},
                  {"route_gate", "role_swap", "handoff"}},
                 {"outbound_convoy",
                  "Outbound Convoy",
                  "P1 separates escorts. P2 destroys the payload.",
                  waveComplete(8),
                  objectiveComplete("convoy_outbound"),
                  {"architect", "gunner"},
                  {"route_gate", "role_swap", "boss_job"}},
                 {"return_convoy",
                  "Return Convoy",
                  "P2 separates escorts. P1 destroys the payload.",
                  waveComplete(10),
                  objectiveComplete("convoy_return"),
                  {"gunner", "architect"},
                  {"route_gate", "role_swap", "boss_job"}}},
      .Interactables = {interactable("gate_west", "route_gate", -1, 650, 540, 65, 4, "gate_east"),
                        interactable("gate_east", "route_gate", -1, 1450, 540, 65, 4, "gate_west"),
                        interactable("shared_core", "objective_core", -1, 1050, 970, 65, 0, "")},
      .Rules = {"owner_build_zones", "both_ready_wave", "context_pings", "route_gate", "role_swap", "handoff",
                "resonance_links", "unison", "boss_job"},
      .RecommendedKits = overtureAndAdagioKits(),
      .MissionReserves = {{{{"op04_escort_break", "disruptor", ARIANone, {"armor", "boss_break"}, "Escort Break"}},
                           {{"op04_payload_break", "disruptor", ARIANone, {"armor", "boss_break"}, "Payload Break"}}}},
      .AllowedDuets = {"da_capo_dissonance", "fortissimo_sforzando"},
      .Resonance = resonance(125, true),
      .BossRemixID = "coop_protected_train_v1",
      .DifficultyOverrides = standardCoopDifficultyOverrides(),
      .Medals = standardCoopMedals("Both players reroute traffic and destroy both payloads.", 1),
      .Rewards = {1750, 200, "coop_op04_clear"},
  };
}

}  // namespace lq::data
