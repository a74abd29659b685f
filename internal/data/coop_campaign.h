// The two-seat co-op campaign: twelve operations in four acts. Operations 1
// to 4 are complete and playable; 5 to 12 are placeholders that carry their
// names, texts, rules, one objective, medals and rewards but no map, waves,
// zones or phases. The table is built once at start-up and never handed out:
// every lookup returns a copy that the caller owns.
//
// Peers compare the JSON form of AllCoopMissions(), so every field name, its
// order and every value below are part of what two players must agree on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "internal/data/contract_json.h"
#include "internal/data/coop_commands.h"
#include "internal/data/coop_progression.h"
#include "internal/data/levels.h"
#include "internal/data/waves.h"

namespace lq::data {

inline constexpr CoopOperationID CoopOperationCount = 12;

using CoopObjectiveKind = std::string;     // "defend", "cover_partner", "handoffs", "links", ...
using CoopTriggerKind = std::string;       // "operation_start", "wave_complete", "objective_complete"
using CoopRoleID = std::string;            // "defender", "setup", "finisher", "architect", "gunner"
using CoopRulePrimitive = std::string;     // "owner_build_zones", "resonance_links", "unison", ...
using CoopInteractableKind = std::string;  // "relay", "objective_core", "transfer_pad", "route_gate"
using CoopDuetID = std::string;            // "da_capo_dissonance", ...
using CoopMedalID = std::string;           // "clear", "integrity", "duet"
using CoopCheckpointPolicy = std::string;  // "none"

// Seats: 0 the host, 1 the guest, -1 either.
using CoopSeat = std::int8_t;

// A rectangle in which a seat may build; both edges belong to it.
struct CoopBuildZone {
  std::string ID;
  CoopSeat Seat = 0;
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("Seat", self.Seat);
    f("X", self.X);
    f("Y", self.Y);
    f("Width", self.Width);
    f("Height", self.Height);
  }
};

struct CoopObjectiveDef {
  std::string ID;
  CoopObjectiveKind Kind;
  std::string Text;
  std::int64_t RequiredCount = 0;
  bool FailureLoses = false;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("Kind", self.Kind);
    f("Text", self.Text);
    f("RequiredCount", self.RequiredCount);
    f("FailureLoses", self.FailureLoses);
  }
};

// When a phase begins or ends: from the operation's start, once wave Wave is
// complete, or once the objective ObjectiveID is complete.
struct CoopPhaseTrigger {
  CoopTriggerKind Kind;
  std::int64_t Wave = 0;
  std::string ObjectiveID;
  std::int64_t ThresholdBPS = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("Kind", self.Kind);
    f("Wave", self.Wave);
    f("ObjectiveID", self.ObjectiveID);
    f("ThresholdBPS", self.ThresholdBPS);
  }
};

struct CoopPhaseDef {
  std::string ID;
  std::string Name;
  std::string ObjectiveText;
  CoopPhaseTrigger Start;
  CoopPhaseTrigger Complete;
  std::array<CoopRoleID, 2> Roles;  // seat 0, seat 1
  std::vector<CoopRulePrimitive> Rules;
  bool Checkpoint = false;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("Name", self.Name);
    f("ObjectiveText", self.ObjectiveText);
    f("Start", self.Start);
    f("Complete", self.Complete);
    f("Roles", self.Roles);
    NullWhenEmpty rules{self.Rules};
    f("Rules", rules);
    f("Checkpoint", self.Checkpoint);
  }
};

struct CoopInteractableDef {
  std::string ID;
  CoopInteractableKind Kind;
  CoopSeat Seat = 0;
  PathPoint Position;  // X and Y only
  double Radius = 0;
  std::int64_t Charges = 0;
  std::string TargetID;  // the object it is paired with

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("Kind", self.Kind);
    f("Seat", self.Seat);
    f("Position", self.Position);
    f("Radius", self.Radius);
    f("Charges", self.Charges);
    f("TargetID", self.TargetID);
  }
};

// The loadout recommended to one seat.
struct CoopQuickKit {
  CoopCommandSuiteID SuiteID;
  std::string HeroID;
  std::vector<std::string> Towers;
  std::vector<ARIAAbilityType> ZAVO;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("SuiteID", self.SuiteID);
    f("HeroID", self.HeroID);
    NullWhenEmpty towers{self.Towers};
    f("Towers", towers);
    NullWhenEmpty zavo{self.ZAVO};
    f("ZAVO", zavo);
  }
};

// A reserve tower offered to a seat for one operation.
struct CoopMissionReserve {
  std::string ID;
  std::string TowerID;
  ARIAAbilityType Ability = ARIANone;
  std::vector<CoopCapability> Capabilities;
  std::string Label;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("TowerID", self.TowerID);
    f("Ability", self.Ability);
    NullWhenEmpty capabilities{self.Capabilities};
    f("Capabilities", capabilities);
    f("Label", self.Label);
  }
};

// The shared Resonance meter and Unison. A count or duration of 0 or less
// keeps the co-op runtime's own default.
struct CoopResonanceDef {
  bool Enabled = false;
  bool UnisonEnabled = false;
  std::int64_t MeterMax = 0;
  std::int64_t HandoffValue = 0;
  std::int64_t EqualDamageMinimumBPS = 0;
  std::int64_t SetupTagDurationTicks = 0;
  std::int64_t RequestWindowTicks = 0;
  std::int64_t UnisonDurationTicks = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("Enabled", self.Enabled);
    f("UnisonEnabled", self.UnisonEnabled);
    f("MeterMax", self.MeterMax);
    f("HandoffValue", self.HandoffValue);
    f("EqualDamageMinimumBPS", self.EqualDamageMinimumBPS);
    f("SetupTagDurationTicks", self.SetupTagDurationTicks);
    f("RequestWindowTicks", self.RequestWindowTicks);
    f("UnisonDurationTicks", self.UnisonDurationTicks);
  }
};

struct CoopDifficultyOverride {
  CoopDifficulty Difficulty;
  std::string WaveVariantID;
  std::int64_t EnemyHealthBPS = 0;
  std::int64_t EnemySpeedBPS = 0;
  std::int64_t EconomyBPS = 0;
  std::int64_t ResponseWindowBPS = 0;  // scales the response windows, such as the Helix recovery window
  bool PhaseRetry = false;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("Difficulty", self.Difficulty);
    f("WaveVariantID", self.WaveVariantID);
    f("EnemyHealthBPS", self.EnemyHealthBPS);
    f("EnemySpeedBPS", self.EnemySpeedBPS);
    f("EconomyBPS", self.EconomyBPS);
    f("ResponseWindowBPS", self.ResponseWindowBPS);
    f("PhaseRetry", self.PhaseRetry);
  }
};

// Medal i is bit i of the saved medal mask.
struct CoopMedalDef {
  CoopMedalID ID;
  std::string Name;
  std::string Description;
  std::int64_t Target = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("Name", self.Name);
    f("Description", self.Description);
    f("Target", self.Target);
  }
};

struct CoopRewardDef {
  std::int64_t BaseXP = 0;
  std::int64_t Currency = 0;
  std::string FirstClearToken;  // "coop_op01_clear"

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("BaseXP", self.BaseXP);
    f("Currency", self.Currency);
    f("FirstClearToken", self.FirstClearToken);
  }
};

struct CoopMissionDef {
  std::uint16_t Version = 1;
  CoopOperationID ID = 0;
  std::int64_t Ordinal = 0;
  std::int64_t Act = 0;
  std::string Name;
  std::string Description;
  std::string BriefingID;  // "coop_op01_briefing"
  std::string OutroID;     // "coop_op01_outro"
  std::string CooperativeLesson;
  std::string Climax;
  std::string Scope;
  std::string LayoutID;
  bool FullyAuthored = false;
  LevelDef Level;  // its ID is the operation number; all zero in a placeholder
  std::vector<WaveDef> Waves;
  std::array<std::int64_t, 2> StartingCurrency{};  // seat 0, seat 1
  std::vector<CoopBuildZone> BuildZones;           // no zone: nobody builds
  std::vector<CoopObjectiveDef> Objectives;        // at most 32: completion is a bit mask
  std::vector<CoopPhaseDef> Phases;                // in the order they follow each other
  std::vector<CoopInteractableDef> Interactables;
  std::vector<CoopRulePrimitive> Rules;  // every primitive in force at some time
  std::array<CoopQuickKit, 2> RecommendedKits;
  std::array<std::vector<CoopMissionReserve>, 2> MissionReserves;
  std::vector<CoopDuetID> AllowedDuets;
  CoopResonanceDef Resonance;
  std::string BossRemixID;
  std::vector<CoopDifficultyOverride> DifficultyOverrides;
  std::array<CoopMedalDef, 3> Medals;  // clear, integrity, duet
  CoopRewardDef Rewards;
  CoopCheckpointPolicy Checkpoint = "none";

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("Version", self.Version);
    f("ID", self.ID);
    f("Ordinal", self.Ordinal);
    f("Act", self.Act);
    f("Name", self.Name);
    f("Description", self.Description);
    f("BriefingID", self.BriefingID);
    f("OutroID", self.OutroID);
    f("CooperativeLesson", self.CooperativeLesson);
    f("Climax", self.Climax);
    f("Scope", self.Scope);
    f("LayoutID", self.LayoutID);
    f("FullyAuthored", self.FullyAuthored);
    f("Level", self.Level);
    NullWhenEmpty waves{self.Waves};
    f("Waves", waves);
    f("StartingCurrency", self.StartingCurrency);
    NullWhenEmpty zones{self.BuildZones};
    f("BuildZones", zones);
    NullWhenEmpty objectives{self.Objectives};
    f("Objectives", objectives);
    NullWhenEmpty phases{self.Phases};
    f("Phases", phases);
    NullWhenEmpty interactables{self.Interactables};
    f("Interactables", interactables);
    NullWhenEmpty rules{self.Rules};
    f("Rules", rules);
    f("RecommendedKits", self.RecommendedKits);
    std::array<NullWhenEmpty<std::vector<CoopMissionReserve>>, 2> reserves{
        {{self.MissionReserves[0]}, {self.MissionReserves[1]}}};
    f("MissionReserves", reserves);
    NullWhenEmpty duets{self.AllowedDuets};
    f("AllowedDuets", duets);
    f("Resonance", self.Resonance);
    f("BossRemixID", self.BossRemixID);
    NullWhenEmpty overrides{self.DifficultyOverrides};
    f("DifficultyOverrides", overrides);
    f("Medals", self.Medals);
    f("Rewards", self.Rewards);
    f("Checkpoint", self.Checkpoint);
  }
};

// Builds the operation table. Start-up calls it once, after the Command
// Suites and before the co-op transmissions are read.
void RegisterCoopMissions();

// A copy of operation id (1 to 12), or nothing for any other number.
std::optional<CoopMissionDef> GetCoopMission(CoopOperationID id);

// Copies of the twelve operations in operation order.
std::vector<CoopMissionDef> AllCoopMissions();

// The operation after id (1 to 11); nothing after 12 or outside the campaign.
std::optional<CoopMissionDef> NextCoopOperation(CoopOperationID id);

// The four standard difficulty overrides, Easy to Extreme, as a new list.
std::vector<CoopDifficultyOverride> standardCoopDifficultyOverrides();

// The clear and integrity medals and a duet medal with the given text.
std::array<CoopMedalDef, 3> standardCoopMedals(std::string duetDescription, std::int64_t duetTarget);

// A placeholder operation: texts, rules and rewards, one "complete"
// objective whose text is the climax, and nothing to play on.
CoopMissionDef coopMissionStub(CoopOperationID id, std::int64_t act, std::string name, std::string description,
                               std::string lesson, std::string climax, std::string scope, std::string layoutID,
                               std::vector<CoopRulePrimitive> rules, std::string bossRemixID);

// The authored operations 1 to 3 without their waves, overrides and medals,
// which the table builder adds.
std::array<CoopMissionDef, 3> authoredCoopMissions();
// The waves of authored operation 1, 2 or 3.
std::vector<WaveDef> authoredCoopWaves(CoopOperationID id);

}  // namespace lq::data
