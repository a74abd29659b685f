// The OVERVIEW tab's model: which moment of the run the hero block
// celebrates, the defence snapshot's counts, and the stacking of its blocks
// in one scrolling column with the next-stage preview beside it on wide
// panes. Pure functions of their inputs.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "internal/scenes/gameplay/endscreen.h"

namespace lq::gameplay {

struct endScreenHeroInputs {
  std::span<const endTowerResult> results;
  bool victory = false;
  std::int64_t breaches = 0;
  std::int64_t kills = 0;
  std::int64_t wave = 0;
  std::int64_t score = 0;
};

enum class endScreenHeroKind : std::uint8_t { None = 0, TopTower = 1, Flawless = 2, Kills = 3, Wave = 4, Score = 5 };

struct endScreenHeroPick {
  endScreenHeroKind kind = endScreenHeroKind::None;
  endTowerResult tower;
  std::int64_t breaches = 0;
  std::int64_t kills = 0;
  std::int64_t wave = 0;
  std::int64_t score = 0;
};

struct endScreenOverviewCounts {
  std::int64_t towersPlaced = 0;
  std::int64_t towerTypes = 0;
  std::int64_t fullyUpgraded = 0;
  std::int64_t breaches = 0;
  bool showTowers = false, showTypes = false, showUpgraded = false, showBreaches = false;
  std::int64_t cells() const { return showTowers + showTypes + showUpgraded + showBreaches; }
};

struct endScreenOverviewOptions {
  std::int64_t snapshotCells = 0;
  bool hasNextStage = false;
  bool hasDefeatTransmission = false;
  bool hasVictoryTransmission = false;
  double scale = 1;
};

struct endScreenOverviewPlan {
  endScreenRect viewport, column, side, hero, summary, snapshot, context, defeatTransmission, victoryTransmission,
      nextStage;
  bool sideBySide = false;
  double contentHeight = 0;
};

endScreenHeroPick selectEndScreenHeroMoment(const endScreenHeroInputs& in);
bool betterEndScreenHeroTower(const endTowerResult& candidate, const endTowerResult& best);
// The name shown for the hero tower: its display name, the catalogue's
// name, its type, or "TOP TOWER".
std::string_view endScreenHeroTowerName(const endTowerResult& r);
double endScreenOverviewHeroHeight(double width, double scale);
double endScreenOverviewGridHeight(std::int64_t cells, std::int64_t maxColumns, double width, double rowHeight,
                                   double scale);
// Columns of a metric grid: by width, then at most maxColumns and cells.
std::int64_t endScreenOverviewGridColumns(std::int64_t cells, std::int64_t maxColumns, double width);
endScreenOverviewPlan computeEndScreenOverviewLayout(endScreenRect viewport, double scroll,
                                                     const endScreenOverviewOptions& options);

}  // namespace lq::gameplay
