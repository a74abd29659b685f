#include "internal/data/coop_campaign.h"

#include <fmt/format.h>

#include <utility>

#include "internal/data/coop_switchyard.h"

namespace lq::data {
namespace {

std::array<CoopMissionDef, CoopOperationCount>& table() {
  static std::array<CoopMissionDef, CoopOperationCount> missions;
  return missions;
}

struct StubText {
  std::int64_t act;
  const char* name;
  const char* scope;
  const char* layoutID;
  const char* bossRemixID;
  std::vector<CoopRulePrimitive> rules;
  const char* description;
  const char* lesson;
  const char* climax;
};

// Operations 5 to 12: named, described and ruled, not yet playable.
const std::array<StubText, 8>& stubTexts() {
  static const std::array<StubText, 8> texts = {{
      {2,
       "Brownout",
       "M/L",
       "coop_brownout_v1",
       "",
       {"owner_brownout", "role_swap", "unison"},
       "Alternating power loss turns ZAVO responses into the active player's weapon.",
       "Temporary asymmetry and ZAVO duets.",
       "Survive shortening brownouts, then choose one full-power Unison."},
      {2,
       "Fault Tolerance",
       "L",
       "coop_fault_tolerance_v1",
       "coop_titan_seismic_v1",
       {"burden_boon", "boss_job", "role_swap", "unison"},
       "The team accepts a paired burden and boon before TITAN-X tests both seats.",
       "Team-selected tradeoffs followed by a role exchange.",
       "Break seismic anchors while TITAN-X disables alternating sectors."},
      {3,
       "Moving Target",
       "XL / gated",
       "coop_moving_target_v1",
       "coop_void_transfer_v1",
       {"core_transfer", "tower_control_lease", "role_swap"},
       "The core transfers among three anchors while selected towers cross control boundaries.",
       "Core relocation and voluntary control leases.",
       "Escort the core while VOID pressure rewrites routes."},
      {3,
       "Parallax",
       "L",
       "coop_parallax_v1",
       "coop_nexus_parallax_v1",
       {"phase_exposure", "role_swap", "boss_job"},
       "Interleaved channel phases make one player expose what only the other can kill.",
       "Phase exposure without voice dependency.",
       "Destroy NEXUS portals to open the partner's boss window."},
      {3,
       "Reprise Relay",
       "XL / gated",
       "coop_reprise_relay_v1",
       "coop_reprise_echo_v1",
       {"lane_checkpoint", "handoff", "dual_consent"},
       "Lane-local checkpoints and delayed combat echoes reunify two apparent histories.",
       "Lane-local rewind and delayed combat echoes.",
       "Collide two lethal breaches inside one shared kill window."},
      {4,
       "Broken Choir",
       "L",
       "coop_broken_choir_v1",
       "coop_dread_swarm_v1",
       {"route_gate", "phase_exposure", "handoff", "unison", "boss_job"},
       "Threat rotates among two home cores and one shared center core.",
       "Three-core triage using the full cooperative grammar.",
       "Route DREAD-SWARM drones into the partner network before recombination."},
      {4,
       "Last Handoff",
       "XL / gated",
       "coop_last_handoff_v1",
       "coop_permission_merge_v1",
       {"tower_control_lease", "role_swap", "handoff"},
       "Two mature prebuilt networks exchange selected responsibility across a central seam.",
       "Responsibility exchange for mature defenses.",
       "Keep one accepted lease from the partner's network for the climax."},
      {4,
       "Two Voices",
       "XL",
       "coop_two_voices_v1",
       "coop_concordance_v1",
       {"route_gate", "role_swap", "boss_job", "unison", "dual_consent"},
       "Two distinct networks reject CONCORDANCE's attempt to make them one authority.",
       "Dual consent under pressure.",
       "Break mirrored processes and complete a forgiving shared final Reprise."},
  }};
  return texts;
}

struct DuetMedal {
  const char* description;
  std::int64_t target;
};
constexpr std::array<DuetMedal, 3> kAuthoredDuets = {{
    {"Use a contextual ping and complete the shared elite Handoff.", 1},
    {"Record setup and finish Handoffs for both players.", 4},
    {"Activate Unison and defeat the twins without a full recovery.", 1},
}};

}  // namespace

std::vector<CoopDifficultyOverride> standardCoopDifficultyOverrides() {
  return {{CoopDifficulty{1}, "", 8500, 9000, 11500, 13000, false},
          {CoopDifficulty{2}, "", 10000, 10000, 10000, 10000, false},
          {CoopDifficulty{3}, "", 11000, 10500, 9250, 8500, false},
          {CoopDifficulty{4}, "", 12000, 11000, 8500, 7000, false}};
}

std::array<CoopMedalDef, 3> standardCoopMedals(std::string duetDescription, std::int64_t duetTarget) {
  return {CoopMedalDef{"clear", "Clear", "Complete the operation.", 1},
          CoopMedalDef{"integrity", "Integrity", "Finish without losing more than five core integrity.", 15},
          CoopMedalDef{"duet", "Duet", std::move(duetDescription), duetTarget}};
}

CoopMissionDef coopMissionStub(CoopOperationID id, std::int64_t act, std::string name, std::string description,
                               std::string lesson, std::string climax, std::string scope, std::string layoutID,
                               std::vector<CoopRulePrimitive> rules, std::string bossRemixID) {
  CoopMissionDef m;
  m.ID = id;
  m.Ordinal = id;
  m.Act = act;
  m.Name = std::move(name);
  m.Description = std::move(description);
  m.BriefingID = fmt::format("coop_op{:02d}_briefing", id);
  m.OutroID = fmt::format("coop_op{:02d}_outro", id);
  m.CooperativeLesson = std::move(lesson);
  m.Climax = std::move(climax);
  m.Scope = std::move(scope);
  m.LayoutID = std::move(layoutID);
  m.BossRemixID = std::move(bossRemixID);
  m.Rules = std::move(rules);
  m.Objectives = {
      CoopObjectiveDef{.ID = "complete", .Kind = "defend", .Text = m.Climax, .RequiredCount = 1, .FailureLoses = true}};
  m.Medals = standardCoopMedals("Complete the operation's cooperative objective.", 1);
  m.Rewards = CoopRewardDef{.BaseXP = CoopOperationBaseXP(id).value_or(0),
                            .Currency = 25 * id + 100,
                            .FirstClearToken = fmt::format("coop_op{:02d}_clear", id)};
  return m;
}

void RegisterCoopMissions() {
  auto& missions = table();
  std::array<CoopMissionDef, 3> authored = authoredCoopMissions();
  for (std::size_t i = 0; i < authored.size(); ++i) {
    CoopMissionDef& m = authored[i];
    m.Waves = authoredCoopWaves(m.ID);
    m.DifficultyOverrides = standardCoopDifficultyOverrides();
    m.Medals = standardCoopMedals(kAuthoredDuets[i].description, kAuthoredDuets[i].target);
    missions[i] = std::move(m);
  }
  missions[3] = coopSwitchyardMission();
  for (std::size_t i = 0; i < stubTexts().size(); ++i) {
    const StubText& t = stubTexts()[i];
    const CoopOperationID id = static_cast<CoopOperationID>(i) + 5;
    missions[static_cast<std::size_t>(id - 1)] = coopMissionStub(id, t.act, t.name, t.description, t.lesson, t.climax,
                                                                 t.scope, t.layoutID, t.rules, t.bossRemixID);
  }
}

std::optional<CoopMissionDef> GetCoopMission(CoopOperationID id) {
  if (id < 1 || id > CoopOperationCount) return std::nullopt;
  return table()[static_cast<std::size_t>(id - 1)];
}

std::vector<CoopMissionDef> AllCoopMissions() {
  std::vector<CoopMissionDef> all;
  all.reserve(CoopOperationCount);
  for (CoopOperationID id = 1; id <= CoopOperationCount; ++id) all.push_back(*GetCoopMission(id));
  return all;
}

std::optional<CoopMissionDef> NextCoopOperation(CoopOperationID id) {
  if (id < 1 || id >= CoopOperationCount) return std::nullopt;
  return GetCoopMission(id + 1);
}

}  // namespace lq::data
