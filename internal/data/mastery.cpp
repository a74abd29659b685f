#include "internal/data/mastery.h"

#include <algorithm>

namespace lq::data {
namespace {

std::vector<MasteryChallengeDef>& table() {
  static std::vector<MasteryChallengeDef> challenges;
  return challenges;
}

}  // namespace

const MasteryChallengeDef* GetMasteryChallenge(std::int64_t stage) {
  auto it = std::ranges::find(table(), stage, &MasteryChallengeDef::LevelID);
  return it == table().end() ? nullptr : &*it;
}

std::size_t MasteryChallengeCount() { return table().size(); }

void RegisterMasteryChallenges() {
  table() = {
      {.LevelID = 1, .Type = 0, .Name = "Perfect Grid", .Description = "Complete without losing any lives"},
      {.LevelID = 2, .Type = 1, .Name = "Quick Circuit", .Description = "Complete within 90 seconds", .TargetSeconds = 90},
      {.LevelID = 3, .Type = 2, .Name = "Lean Defense", .Description = "Complete with at most 6 towers", .MaxTowers = 6},
      {.LevelID = 4, .Type = 0, .Name = "Flawless Signal", .Description = "Complete without losing any lives"},
      {.LevelID = 5, .Type = 1, .Name = "Speed Hack", .Description = "Complete within 100 seconds", .TargetSeconds = 100},
      {.LevelID = 6, .Type = 2, .Name = "Efficient Layout", .Description = "Complete with at most 7 towers", .MaxTowers = 7},
      {.LevelID = 7, .Type = 4, .Name = "Budget Sector", .Description = "Spend at most 400 currency", .MaxSpend = 400},
      {.LevelID = 8, .Type = 0, .Name = "Untouched Core", .Description = "Complete without losing any lives"},
      {.LevelID = 9, .Type = 1, .Name = "Stream Rush", .Description = "Complete within 110 seconds", .TargetSeconds = 110},
      {.LevelID = 10, .Type = 0, .Name = "Binary Shield", .Description = "Defend both cores without losing any lives"},
      {.LevelID = 11, .Type = 2, .Name = "Core Efficiency", .Description = "Complete with at most 8 towers", .MaxTowers = 8},
      {.LevelID = 12, .Type = 4, .Name = "Tight Budget", .Description = "Spend at most 500 currency", .MaxSpend = 500},
      {.LevelID = 13, .Type = 6, .Name = "Base Model", .Description = "Win without upgrading any towers"},
      {.LevelID = 14, .Type = 1, .Name = "Fast Lane", .Description = "Complete within 120 seconds", .TargetSeconds = 120},
      {.LevelID = 15, .Type = 0, .Name = "Clean Sweep", .Description = "Complete without losing any lives"},
      {.LevelID = 16, .Type = 3, .Name = "No Assistance", .Description = "Win without using any ZAVO abilities or Reprises"},
      {.LevelID = 17, .Type = 5, .Name = "Core Arsenal", .Description = "Win using only Pulse, Beam, and Sniper towers", .AllowedTowers = {"pulse", "beam", "sniper"}},
      {.LevelID = 18, .Type = 4, .Name = "Lean Operation", .Description = "Spend at most 600 currency", .MaxSpend = 600},
      {.LevelID = 19, .Type = 2, .Name = "Skeleton Crew", .Description = "Complete with at most 8 towers", .MaxTowers = 8},
      {.LevelID = 20, .Type = 7, .Name = "Iron Protocol", .Description = "Win with 50% starting lives", .LivesMult = 0.5},
      {.LevelID = 21, .Type = 0, .Name = "Zero Leak", .Description = "Complete without losing any lives"},
      {.LevelID = 22, .Type = 6, .Name = "Factory Fresh", .Description = "Win without upgrading any towers"},
      {.LevelID = 23, .Type = 1, .Name = "Blitz Protocol", .Description = "Complete within 130 seconds", .TargetSeconds = 130},
      {.LevelID = 24, .Type = 5, .Name = "Area Denial", .Description = "Win using only Splash and Slowing towers", .AllowedTowers = {"splash", "slowing"}},
      {.LevelID = 25, .Type = 3, .Name = "Solo Defense", .Description = "Win without using any ZAVO abilities or Reprises"},
      {.LevelID = 26, .Type = 4, .Name = "Austerity", .Description = "Spend at most 700 currency", .MaxSpend = 700},
      {.LevelID = 27, .Type = 2, .Name = "Compact Grid", .Description = "Complete with at most 9 towers", .MaxTowers = 9},
      {.LevelID = 28, .Type = 5, .Name = "Sniper Alley", .Description = "Win using only Sniper and Pulse towers", .AllowedTowers = {"sniper", "pulse"}},
      {.LevelID = 29, .Type = 0, .Name = "Airtight", .Description = "Complete without losing any lives"},
      {.LevelID = 30, .Type = 7, .Name = "Hardened Grid", .Description = "Win with 50% starting lives", .LivesMult = 0.5},
      {.LevelID = 31, .Type = 3, .Name = "Manual Override", .Description = "Win without using any ZAVO abilities or Reprises"},
      {.LevelID = 32, .Type = 6, .Name = "Stock Hardware", .Description = "Win without upgrading any towers"},
      {.LevelID = 33, .Type = 1, .Name = "Overclock", .Description = "Complete within 140 seconds", .TargetSeconds = 140},
      {.LevelID = 34, .Type = 5, .Name = "Toxic Protocol", .Description = "Win using only Poison and Tesla towers", .AllowedTowers = {"poison", "tesla"}},
      {.LevelID = 35, .Type = 5, .Name = "Null Protocol", .Description = "Win using only Pulse, Tesla, and Sniper towers", .AllowedTowers = {"pulse", "tesla", "sniper"}},
      {.LevelID = 36, .Type = 7, .Name = "Skeleton Lives", .Description = "Win with 50% starting lives", .LivesMult = 0.5},
      {.LevelID = 37, .Type = 2, .Name = "Fortress Few", .Description = "Complete with at most 10 towers", .MaxTowers = 10},
      {.LevelID = 38, .Type = 3, .Name = "Unassisted", .Description = "Win without using any ZAVO abilities or Reprises"},
      {.LevelID = 39, .Type = 0, .Name = "Iron Curtain", .Description = "Complete without losing any lives"},
      {.LevelID = 40, .Type = 5, .Name = "Quad Core Crisis", .Description = "Defend all four cores using only Pulse, Splash, and Sniper towers", .AllowedTowers = {"pulse", "splash", "sniper"}},
      {.LevelID = 41, .Type = 6, .Name = "Baseline", .Description = "Win without upgrading any towers"},
      {.LevelID = 42, .Type = 1, .Name = "Quick Deploy", .Description = "Complete within 150 seconds", .TargetSeconds = 150},
      {.LevelID = 43, .Type = 1, .Name = "Flash Ops", .Description = "Complete within 155 seconds", .TargetSeconds = 155},
      {.LevelID = 44, .Type = 5, .Name = "Support Grid", .Description = "Win using only Nexus, Slowing, Pulse, and Drone towers", .AllowedTowers = {"nexus", "slowing", "pulse", "drone"}},
      {.LevelID = 45, .Type = 7, .Name = "Last Chance", .Description = "Win with 50% starting lives", .LivesMult = 0.5},
      {.LevelID = 46, .Type = 3, .Name = "No Signal", .Description = "Win without using any ZAVO abilities or Reprises"},
      {.LevelID = 47, .Type = 2, .Name = "Precision Build", .Description = "Complete with at most 10 towers", .MaxTowers = 10},
      {.LevelID = 48, .Type = 5, .Name = "Chain Reaction", .Description = "Win using only Tesla, Splash, Poison, and Missile towers", .AllowedTowers = {"tesla", "splash", "poison", "missile"}},
      {.LevelID = 49, .Type = 0, .Name = "Sealed Grid", .Description = "Complete without losing any lives"},
      {.LevelID = 50, .Type = 7, .Name = "Razor's Edge", .Description = "Win with 40% starting lives", .LivesMult = 0.4},
      {.LevelID = 51, .Type = 6, .Name = "Raw Power", .Description = "Win without upgrading any towers"},
      {.LevelID = 52, .Type = 2, .Name = "Zero Waste", .Description = "Complete with at most 12 towers", .MaxTowers = 12},
      {.LevelID = 53, .Type = 1, .Name = "Lightning Round", .Description = "Complete within 160 seconds", .TargetSeconds = 160},
      {.LevelID = 54, .Type = 5, .Name = "Heavy Hitters", .Description = "Win using only Beam, Sniper, and Gravity towers", .AllowedTowers = {"beam", "sniper", "gravity"}},
      {.LevelID = 55, .Type = 3, .Name = "Self-Reliant", .Description = "Win without using any ZAVO abilities or Reprises"},
      {.LevelID = 56, .Type = 7, .Name = "Threadbare", .Description = "Win with 40% starting lives", .LivesMult = 0.4},
      {.LevelID = 57, .Type = 5, .Name = "Fast & Furious", .Description = "Win using only Rapid and Missile towers", .AllowedTowers = {"rapid", "missile"}},
      {.LevelID = 58, .Type = 2, .Name = "Elite Squad", .Description = "Complete with at most 11 towers", .MaxTowers = 11},
      {.LevelID = 59, .Type = 0, .Name = "Impenetrable", .Description = "Complete without losing any lives"},
      {.LevelID = 60, .Type = 0, .Name = "Triple Shield", .Description = "Defend all three cores without losing any lives"},
      {.LevelID = 61, .Type = 6, .Name = "Unchanged", .Description = "Win without upgrading any towers"},
      {.LevelID = 62, .Type = 3, .Name = "Autonomous", .Description = "Win without using any ZAVO abilities or Reprises"},
      {.LevelID = 63, .Type = 1, .Name = "Breakneck", .Description = "Complete within 170 seconds", .TargetSeconds = 170},
      {.LevelID = 64, .Type = 5, .Name = "The Classics", .Description = "Win using only Pulse, Beam, Sniper, and Splash towers", .AllowedTowers = {"pulse", "beam", "sniper", "splash"}},
      {.LevelID = 65, .Type = 7, .Name = "Death Wish", .Description = "Win with 40% starting lives", .LivesMult = 0.4},
      {.LevelID = 66, .Type = 3, .Name = "ZAVO Blackout", .Description = "Win without using any ZAVO abilities or Reprises"},
      {.LevelID = 67, .Type = 5, .Name = "Disruption Grid", .Description = "Win using only Disruptor, Tesla, and Beam towers", .AllowedTowers = {"disruptor", "tesla", "beam"}},
      {.LevelID = 68, .Type = 2, .Name = "Surgical Strike", .Description = "Complete with at most 12 towers", .MaxTowers = 12},
      {.LevelID = 69, .Type = 0, .Name = "Fortress", .Description = "Complete without losing any lives"},
      {.LevelID = 70, .Type = 7, .Name = "Ghost Protocol", .Description = "Win with 33% starting lives", .LivesMult = 0.33},
      {.LevelID = 71, .Type = 3, .Name = "Dark Grid", .Description = "Win without using any ZAVO abilities or Reprises"},
      {.LevelID = 72, .Type = 6, .Name = "Bone Stock", .Description = "Win without upgrading any towers"},
      {.LevelID = 73, .Type = 1, .Name = "Final Sprint", .Description = "Complete within 180 seconds", .TargetSeconds = 180},
      {.LevelID = 74, .Type = 5, .Name = "All-Rounder", .Description = "Win using only Pulse, Rapid, Sniper, and Splash towers", .AllowedTowers = {"pulse", "rapid", "sniper", "splash"}},
      {.LevelID = 75, .Type = 7, .Name = "Final Stand", .Description = "Win with 33% starting lives", .LivesMult = 0.33},
  };
}

}  // namespace lq::data
