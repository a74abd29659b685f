// Act I of the co-op campaign: "Open Channel" teaches separate ownership and
// contextual pings, "Relay Race" Handoffs between a setup and a finishing
// player, "Crossfade" Resonance Links and a Unison finish against the twin
// HELIX-7. The co-op runtime completes several objectives by their IDs
// ("cross_cover", "two_way_handoffs", "convoy", "build_links", "teach_unison",
// "helix_window"), so those are fixed.
#include <utility>

#include "internal/data/coop_campaign.h"
#include "internal/data/coop_mission_parts.h"

namespace lq::data {
namespace {

using namespace coopparts;

LevelDef actOneLevel(CoopOperationID id, std::string name, std::string description, std::int64_t currency,
                     double difficulty, EnemyPath upper, EnemyPath lower) {
  return LevelDef{.ID = id,
                  .Name = std::move(name),
                  .Description = std::move(description),
                  .Paths = {std::move(upper), std::move(lower)},
                  .CorePosition = PathPoint{.X = 1780, .Y = 540},
                  .StartingCurrency = currency,
                  .StartingLives = 20,
                  .DifficultyMult = difficulty};
}

CoopMissionDef openChannel() {
  return CoopMissionDef{
      .ID = 1,
      .Ordinal = 1,
      .Act = 1,
      .Name = "Open Channel",
      .Description = "Two independent defenses learn to cover one shared signal.",
      .BriefingID = "coop_op01_briefing",
      .OutroID = "coop_op01_outro",
      .CooperativeLesson = "Separate ownership, two heroes, contextual pings, and both-ready waves.",
      .Climax = "Cover the partner's lane through the shared center.",
      .Scope = "M",
      .LayoutID = "coop_open_channel_v1",
      .FullyAuthored = true,
      .Level = actOneLevel(1, "Open Channel", "Two broad outer lanes converge on one shared core.", 700, 1.0,
                           route({{320, 250}, {700, 250}, {980, 400}, {1260, 400}, {1500, 540}, {1780, 540}}),
                           route({{320, 830}, {700, 830}, {980, 680}, {1260, 680}, {1500, 540}, {1780, 540}})),
      .StartingCurrency = {350, 350},
      .BuildZones = {{"seat0_home", 0, 360, 80, 900, 390},
                     {"seat1_home", 1, 360, 610, 900, 390},
                     {"shared_center", -1, 900, 440, 420, 200}},
      .Objectives = {defendCore(),
                     {"cross_cover", "cover_partner", "Damage the final elite from both networks.", 1, false}},
      .Phases = {{"home_channels",
                  "Separate Channels",
                  "Build in your patterned home sector.",
                  operationStart(),
                  waveComplete(3),
                  {"defender", "defender"},
                  {"owner_build_zones", "both_ready_wave"}},
                 {"relay_exchange",
                  "Cross Traffic",
                  "Use a contextual ping and cover the packet entering your sector.",
                  waveComplete(3),
                  waveComplete(7),
                  {"setup", "finisher"},
                  {"context_pings", "role_swap"}},
                 {"shared_elite",
                  "Open Center",
                  "Both networks damage the elite in the neutral center.",
                  waveComplete(7),
                  objectiveComplete("cross_cover"),
                  {"finisher", "setup"},
                  {"handoff"}}},
      .Interactables = {interactable("relay_top", "relay", 0, 980, 400, 70, 1, "relay_bottom"),
                        interactable("relay_bottom", "relay", 1, 980, 680, 70, 1, "relay_top"),
                        interactable("shared_core", "objective_core", -1, 1780, 540, 80, 0, "")},
      .Rules = {"owner_build_zones", "both_ready_wave", "context_pings", "role_swap", "handoff"},
      .RecommendedKits = {CoopQuickKit{.SuiteID = "overture",
                                       .HeroID = "hero_overture",
                                       .Towers = {"pulse", "drone", "tempo"},
                                       .ZAVO = {ARIAFortissimo}},
                          CoopQuickKit{.SuiteID = "adagio",
                                       .HeroID = "hero_adagio",
                                       .Towers = {"beam", "slowing", "missile"},
                                       .ZAVO = {ARIADissonance}}},
      .MissionReserves = {{{{"op01_air_reserve", "missile", ARIANone, {"air"}, "Air Intercept"}},
                           {{"op01_armor_reserve", "disruptor", ARIANone, {"armor", "control"}, "Armor Break"}}}},
      .Resonance = resonance(125, false),
      .Rewards = {1000, 125, "coop_op01_clear"},
  };
}

CoopMissionDef relayRace() {
  return CoopMissionDef{
      .ID = 2,
      .Ordinal = 2,
      .Act = 1,
      .Name = "Relay Race",
      .Description = "Enemy packets cross alternating owner sectors and carry their strongest setup forward.",
      .BriefingID = "coop_op02_briefing",
      .OutroID = "coop_op02_outro",
      .CooperativeLesson = "Handoffs, setup attribution, and equal team economy.",
      .Climax = "Strip the convoy escort, then let the partner execute the payload.",
      .Scope = "M",
      .LayoutID = "coop_relay_race_v1",
      .FullyAuthored = true,
      .Level =
          actOneLevel(2, "Relay Race", "Two signal routes alternate A-B-A and B-A-B sectors.", 800, 1.05,
                      route({{320, 250}, {650, 250}, {760, 540}, {1110, 540}, {1240, 300}, {1550, 300}, {1780, 540}}),
                      route({{320, 830}, {650, 830}, {760, 540}, {1110, 540}, {1240, 780}, {1550, 780}, {1780, 540}})),
      .StartingCurrency = {400, 400},
      .BuildZones = {{"seat0_outer", 0, 340, 100, 410, 880},
                     {"seat1_middle", 1, 760, 220, 360, 640},
                     {"seat0_finish", 0, 1230, 100, 420, 390},
                     {"seat1_finish", 1, 1230, 590, 420, 390},
                     {"emergency_pad", -1, 1080, 430, 180, 220}},
      .Objectives = {defendCore(),
                     {"two_way_handoffs", "handoffs",
                      "Each player completes at least one setup and one finish Handoff.", 4, false},
                     {"convoy", "cover_partner",
                      "Strip the escort and execute the payload across the ownership boundary.", 1, true}},
      .Phases = {{"a_to_b",
                  "Pass the Signal",
                  "Set up targets that leave your sector; finish the partner's setup.",
                  operationStart(),
                  waveComplete(4),
                  {"setup", "finisher"},
                  {"handoff"}},
                 {"b_to_a",
                  "Return the Signal",
                  "Roles reverse: the previous finisher now creates the setup.",
                  waveComplete(4),
                  waveComplete(9),
                  {"finisher", "setup"},
                  {"handoff", "role_swap"}},
                 {"convoy",
                  "Relay Convoy",
                  "Strip or control the escort, then hand the payload to the partner network.",
                  waveComplete(9),
                  objectiveComplete("convoy"),
                  {"setup", "finisher"},
                  {"handoff", "boss_job"}}},
      .Interactables = {interactable("relay_a", "relay", 0, 650, 250, 75, 0, "relay_b"),
                        interactable("relay_b", "relay", 1, 1110, 540, 75, 0, "relay_a"),
                        interactable("emergency_pad", "transfer_pad", -1, 1170, 540, 85, 1, ""),
                        interactable("shared_core", "objective_core", -1, 1780, 540, 80, 0, "")},
      .Rules = {"owner_build_zones", "both_ready_wave", "context_pings", "handoff", "role_swap", "boss_job"},
      .RecommendedKits = overtureAndAdagioKits(),
      .MissionReserves = {{{{"op02_control_reserve", "slowing", ARIANone, {"control"}, "Convoy Control"}},
                           {{"op02_break_reserve", "disruptor", ARIANone, {"armor", "boss_break"}, "Escort Break"}}}},
      .AllowedDuets = {"da_capo_dissonance", "fortissimo_sforzando"},
      .Resonance = resonance(140, false),
      .BossRemixID = "coop_relay_convoy_v1",
      .Rewards = {1250, 150, "coop_op02_clear"},
  };
}

CoopMissionDef crossfade() {
  return CoopMissionDef{
      .ID = 3,
      .Ordinal = 3,
      .Act = 1,
      .Name = "Crossfade",
      .Description = "Mirrored routes overlap where cross-owner tower Links become the strongest part of the board.",
      .BriefingID = "coop_op03_briefing",
      .OutroID = "coop_op03_outro",
      .CooperativeLesson = "Resonance Links, Unison proposals, and a synchronized boss finish.",
      .Climax = "Defeat both HELIX-7 halves inside one recovery window.",
      .Scope = "L",
      .LayoutID = "coop_crossfade_v1",
      .FullyAuthored = true,
      .Level = actOneLevel(3, "Crossfade", "Mirrored routes overlap in a central duet chamber.", 900, 1.1,
                           route({{320, 260}, {700, 260}, {920, 440}, {1120, 540}, {1400, 360}, {1780, 540}}),
                           route({{320, 820}, {700, 820}, {920, 640}, {1120, 540}, {1400, 720}, {1780, 540}})),
      .StartingCurrency = {450, 450},
      .BuildZones = {{"seat0_mirror", 0, 360, 90, 760, 400},
                     {"seat1_mirror", 1, 360, 590, 760, 400},
                     {"duet_chamber", -1, 900, 390, 470, 300},
                     {"crossfade_exit", -1, 1330, 250, 300, 580}},
      .Objectives = {defendCore(),
                     {"build_links", "links", "Build at least two active cross-owner Resonance Links.", 2, false},
                     {"teach_unison", "dual_consent", "Request and accept Unison during the safe pressure wave.", 1,
                      false},
                     {"helix_window", "boss_window", "Defeat both HELIX-7 halves inside one recovery window.", 1,
                      true}},
      .Phases = {{"link_geometry",
                  "Braided Grid",
                  "Preview and build two cross-owner Links in the duet chamber.",
                  operationStart(),
                  objectiveComplete("build_links"),
                  {"defender", "defender"},
                  {"resonance_links"}},
                 {"unison_lesson",
                  "Same Window",
                  "Fill Resonance, request Unison, and accept the exact proposal.",
                  objectiveComplete("build_links"),
                  objectiveComplete("teach_unison"),
                  {"setup", "finisher"},
                  {"handoff", "unison"}},
                 {"helix_twins",
                  "Crossfade",
                  "Bring both halves low, then finish them inside one recovery window.",
                  waveComplete(11),
                  objectiveComplete("helix_window"),
                  {"finisher", "finisher"},
                  {"boss_job", "unison", "dual_consent"}}},
      .Interactables = {interactable("link_node_top", "relay", 0, 1030, 470, 80, 0, "link_node_bottom"),
                        interactable("link_node_bottom", "relay", 1, 1030, 610, 80, 0, "link_node_top"),
                        interactable("shared_core", "objective_core", -1, 1780, 540, 80, 0, "")},
      .Rules = {"owner_build_zones", "both_ready_wave", "context_pings", "handoff", "resonance_links", "unison",
                "boss_job", "dual_consent"},
      .RecommendedKits = overtureAndAdagioKits(),
      .MissionReserves = {{{{"op03_beam_reserve", "beam", ARIANone, {"armor", "boss_break"}, "HELIX Focus"}},
                           {{"op03_slow_reserve", "slowing", ARIANone, {"control", "boss_break"}, "HELIX Control"}}}},
      .AllowedDuets = {"da_capo_dissonance", "fortissimo_sforzando", "double_fermata", "reprise_echo"},
      .Resonance = resonance(125, true),
      .BossRemixID = "coop_helix_twins_v1",
      .Rewards = {1500, 175, "coop_op03_clear"},
  };
}

}  // namespace

std::array<CoopMissionDef, 3> authoredCoopMissions() { return {openChannel(), relayRace(), crossfade()}; }

std::vector<WaveDef> authoredCoopWaves(CoopOperationID id) {
  switch (id) {
    case 1:
      return {wave(1, 40, {{"basic", 8, 1.1, 0}}),
              wave(2, 45, {{"basic", 10, 0.9, 0}, {"fast", 4, 0.7, 4}}),
              wave(3, 50, {{"tank", 3, 2.5, 0}, {"basic", 8, 0.8, 3}}),
              wave(4, 55, {{"flying", 5, 1.8, 0}, {"fast", 8, 0.55, 3}}),
              wave(5, 60, {{"shielded", 4, 2.0, 0}, {"swarm", 18, 0.28, 4}}),
              wave(6, 70, {{"tank", 5, 1.8, 0}, {"flying", 6, 1.5, 4}}),
              wave(7, 80, {{"commander", 2, 4.0, 0}, {"basic", 18, 0.5, 2}}),
              wave(8, 110, {{"shielded", 2, 2.5, 0}, {"boss", 1, 1.0, 5}})};
    case 2:
      return {wave(1, 45, {{"basic", 12, 0.8, 0}}),
              wave(2, 50, {{"fast", 10, 0.5, 0}, {"basic", 8, 0.75, 3}}),
              wave(3, 55, {{"tank", 4, 2.0, 0}, {"basic", 10, 0.7, 3}}),
              wave(4, 60, {{"shielded", 5, 1.7, 0}, {"swarm", 20, 0.25, 4}}),
              wave(5, 70, {{"warden", 2, 4.0, 0}, {"basic", 16, 0.5, 2}}),
              wave(6, 75, {{"flying", 7, 1.4, 0}, {"fast", 14, 0.4, 4}}),
              wave(7, 80, {{"mender", 3, 3.0, 0}, {"tank", 5, 1.7, 2}}),
              wave(8, 90, {{"shielded", 7, 1.4, 0}, {"swarm", 25, 0.22, 5}}),
              wave(9, 100, {{"commander", 2, 3.5, 0}, {"warden", 2, 3.5, 2}, {"fast", 18, 0.35, 4}}),
              wave(10, 140, {{"warden", 2, 3.0, 0}, {"tank", 8, 1.4, 2}, {"boss", 1, 1.0, 8}})};
    case 3:
      return {wave(1, 50, {{"basic", 14, 0.7, 0}}),
              wave(2, 55, {{"fast", 12, 0.45, 0}, {"tank", 3, 2.2, 3}}),
              wave(3, 60, {{"shielded", 5, 1.6, 0}, {"swarm", 22, 0.24, 4}}),
              wave(4, 70, {{"flying", 8, 1.3, 0}, {"basic", 16, 0.5, 3}}),
              wave(5, 75, {{"commander", 2, 3.5, 0}, {"tank", 6, 1.6, 2}}),
              wave(6, 80, {{"warden", 3, 3.0, 0}, {"fast", 18, 0.35, 3}}),
              wave(7, 90, {{"spawner", 4, 2.0, 0}, {"shielded", 6, 1.5, 4}}),
              wave(8, 95, {{"flying", 10, 1.1, 0}, {"swarm", 30, 0.2, 4}}),
              wave(9, 105, {{"mender", 3, 2.8, 0}, {"tank", 7, 1.4, 2}, {"fast", 16, 0.35, 5}}),
              wave(10, 115, {{"shielded", 8, 1.3, 0}, {"commander", 3, 3.0, 3}}),
              wave(11, 125, {{"tank", 9, 1.25, 0}, {"flying", 10, 1.0, 5}}),
              wave(12, 220, {{"boss_helix7", 2, 5.0, 0}, {"warden", 4, 2.5, 4}})};
    default:
      return {};
  }
}

}  // namespace lq::data
