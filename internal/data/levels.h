// Level layouts: the routes enemies walk, the cores they walk to, and the
// purse and lives a stage starts with.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "internal/data/contract_json.h"

namespace lq::data {

// Kind of the segment that starts at a route point: 1 is a quadratic curve
// through the point's control point, anything else a straight line.
using SegType = std::uint8_t;
inline constexpr SegType SegStraight = 0;
inline constexpr SegType SegQuad = 1;

// One point of an enemy route, in reference pixels.
struct PathPoint {
  double X = 0;
  double Y = 0;
  SegType Seg = SegStraight;
  double CX = 0;  // control point of the curve that starts here (Seg == SegQuad)
  double CY = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("X", self.X);
    f("Y", self.Y);
    f("seg", self.Seg, base::json::kOmitEmpty);
    f("cx", self.CX, base::json::kOmitEmpty);
    f("cy", self.CY, base::json::kOmitEmpty);
  }
};

// One enemy route, from its spawn point (first) to the core (last).
struct EnemyPath {
  std::vector<PathPoint> Points;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    NullWhenEmpty points{self.Points};
    f("Points", points);
  }
};

// Kind of a hazard zone; 0 is an EMP zone that switches towers off.
using HazardType = std::int64_t;
inline constexpr HazardType HazardEMP = 0;

struct Hazard {
  HazardType Type = HazardEMP;
  double X = 0;
  double Y = 0;
  double Radius = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("Type", self.Type);
    f("X", self.X);
    f("Y", self.Y);
    f("Radius", self.Radius);
  }
};

// One layout. Campaign layouts are shared by every reader and never changed;
// modes that build their own ground (roguelike, versus, co-op) own theirs.
struct LevelDef {
  std::int64_t ID = 0;
  std::string Name;
  std::string Description;
  std::vector<EnemyPath> Paths;
  PathPoint CorePosition;
  std::vector<PathPoint> CorePositions;  // several cores; empty for one core
  std::int64_t StartingCurrency = 0;
  std::int64_t StartingLives = 0;
  double DifficultyMult = 0;
  std::vector<Hazard> Hazards;

  // The layout's cores: CorePositions when it has any, else the single
  // CorePosition. Never empty; the span views this record.
  std::span<const PathPoint> GetCorePositions() const;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("Name", self.Name);
    f("Description", self.Description);
    NullWhenEmpty paths{self.Paths};
    f("Paths", paths);
    f("CorePosition", self.CorePosition);
    NullWhenEmpty cores{self.CorePositions};
    f("CorePositions", cores);
    f("StartingCurrency", self.StartingCurrency);
    f("StartingLives", self.StartingLives);
    f("DifficultyMult", self.DifficultyMult);
    NullWhenEmpty hazards{self.Hazards};
    f("Hazards", hazards);
  }
};

// The campaign's layouts by stage number.
using LevelTable = std::map<std::int64_t, std::unique_ptr<const LevelDef>>;

// The level table. Empty until start-up registers the layouts; read-only after.
const LevelTable& Levels();

// Enters the campaign layouts 1 to 8. Start-up calls it once, before the
// other layouts join.
void RegisterCampaignLevels();

// Stores one layout under its ID. A number that is already taken is a broken
// start-up and ends the program.
void AddLevel(LevelDef def);

// The layout of a stage; a stage without one plays on layout 1.
const LevelDef& GetLevel(std::int64_t level);

// Number of layouts, which is the length of the campaign.
std::int64_t TotalLevels();

}  // namespace lq::data
