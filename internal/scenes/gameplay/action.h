// One player action as the encounter applied it: the unit of replays and of
// the match's action messages. Kind numbers are stored in replay files and
// sent to the peer, so they never change and none is reused.
#pragma once

#include <cstdint>
#include <vector>

#include "internal/data/towers.h"
#include "internal/data/types.h"

namespace lq::gameplay {

enum class ActionType : std::uint8_t {
  PlaceTower = 0,
  SellTower = 1,
  UpgradeTower = 2,
  CycleTowerMode = 3,
  TowerUltimate = 4,
  StartWave = 5,
  GameSpeed = 6,
  ARIAActivate = 7,
  ARIATarget = 8,
  Reprise = 9,
  Pause = 10,
  ResumeReady = 11,
  LivesSync = 12,
  MusicTrack = 13,
  UndoPlacement = 14,
  SetTargeting = 15,
  SimulationSpeed = 16,
  SentinelAim = 17,
  Unison = 18,
  Ping = 19,
  CurrencyTransfer = 20,
  PostgameVote = 21,
  BriefingReady = 22,
  SwitchyardPreview = 23,
  SwitchyardCommit = 24,
  SwitchyardCancel = 25,
};

// Fields a kind does not use stay zero.
struct Action {
  ActionType Type = ActionType::PlaceTower;
  std::uint8_t PlayerID = 0;
  std::uint32_t Tick = 0;  // replay tick
  std::uint64_t ProposalID = 0;
  std::int64_t RouteGate = 0;
  std::int64_t RouteChoice = 0;
  std::uint64_t RouteRevision = 0;
  std::uint64_t RouteEncounter = 0;
  data::TowerID TowerDefID;
  double PosX = 0, PosY = 0;  // local frame
  std::uint32_t TowerID = 0;
  std::vector<std::uint32_t> TowerIDs;
  std::int64_t SpeedIndex = 0;  // also lives, a track, a ping kind, an amount or a vote
  double SpeedValue = 0;        // replays only
  std::int64_t ARIASlot = 0;
  double TargetPosX = 0, TargetPosY = 0;  // local frame
  data::TargetMode TargetingMode = data::TargetMode::First;
  std::int8_t TargetingFilter = 0;
};

// Where a running recording keeps the encounter's local actions.
class ReplayRecorder {
 public:
  virtual ~ReplayRecorder() = default;
  virtual void RecordAction(const Action& action) = 0;
};

}  // namespace lq::gameplay
