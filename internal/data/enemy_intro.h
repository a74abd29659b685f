// First-sighting cards of sixteen special enemies: the alert that announces
// them and the texts of the combat HUD's threat roster.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace lq::data {

struct EnemyIntroDef {
  std::string_view EnemyID;
  std::string_view RosterLabel;   // at most four capitals on the roster icon
  std::string_view AlertTitle;    // "WARDEN DETECTED!"
  std::string_view AlertSummary;  // what the enemy does
  std::string_view CounterHint;   // "COUNTER: ..."
  std::string_view RosterSummary;
  std::string_view RosterCounter;
  bool ShowInRoster = false;
};

// The cards in their fixed order, "boss" first and "bomber" last.
std::span<const EnemyIntroDef> EnemyIntros();

// The card of an enemy, or nullptr: such an enemy is never announced.
const EnemyIntroDef* GetEnemyIntro(std::string_view enemyID);

}  // namespace lq::data
