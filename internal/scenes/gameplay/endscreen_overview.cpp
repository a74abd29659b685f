// The OVERVIEW tab's model: the hero moment with its tie-breaks, and the
// blocks stacked in the scrolling column.
#include "internal/scenes/gameplay/endscreen_overview.h"

#include <algorithm>
#include <cmath>

#include "internal/data/towers.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/text_accessibility.h"

namespace lq::gameplay {
namespace {

bool blank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace

bool betterEndScreenHeroTower(const endTowerResult& c, const endTowerResult& b) {
  if (c.Damage != b.Damage) return c.Damage > b.Damage;
  if (c.Kills != b.Kills) return c.Kills > b.Kills;
  if (c.DPS != b.DPS) return c.DPS > b.DPS;
  if (c.Sold != b.Sold) return !c.Sold;
  if (c.Level != b.Level) return c.Level > b.Level;
  if (c.TowerID != b.TowerID) return c.TowerID < b.TowerID;
  if (c.InstanceID != b.InstanceID) return c.InstanceID < b.InstanceID;
  if (c.DisplayName != b.DisplayName) return c.DisplayName < b.DisplayName;
  return c.Mode < b.Mode;
}

endScreenHeroPick selectEndScreenHeroMoment(const endScreenHeroInputs& in) {
  const endTowerResult* best = nullptr;
  for (const endTowerResult& r : in.results) {
    if (!(r.Damage > 0 || r.Kills > 0)) continue;
    if (best == nullptr || betterEndScreenHeroTower(r, *best)) best = &r;
  }
  endScreenHeroPick pick;
  if (best != nullptr) {
    pick.kind = endScreenHeroKind::TopTower;
    pick.tower = *best;
  } else if (in.victory && in.breaches == 0) {
    pick.kind = endScreenHeroKind::Flawless;
  } else if (in.kills > 0) {
    pick.kind = endScreenHeroKind::Kills;
    pick.kills = in.kills;
  } else if (in.wave > 0) {
    pick.kind = endScreenHeroKind::Wave;
    pick.wave = in.wave;
  } else {
    pick.kind = endScreenHeroKind::Score;
    pick.score = in.score;
  }
  return pick;
}

std::string_view endScreenHeroTowerName(const endTowerResult& r) {
  if (!blank(r.DisplayName)) return r.DisplayName;
  if (const data::TowerDef* def = data::GetTower(r.TowerID); def != nullptr && !blank(def->Name)) return def->Name;
  if (!r.TowerID.empty()) return r.TowerID;
  return "TOP TOWER";
}

double endScreenOverviewHeroHeight(double w, double k) {
  const double grow = 80 * std::max(0.0, k - 1);
  if (w < 520) return 174 + grow;
  if (w < 620) return 150 + grow;
  if (w < 760) return 150;
  return 132;
}

std::int64_t endScreenOverviewGridColumns(std::int64_t cells, std::int64_t maxColumns, double w) {
  std::int64_t columns = 1;
  if (w >= 1060) {
    columns = 4;
  } else if (w >= 780) {
    columns = 3;
  } else if (w >= 520) {
    columns = 2;
  }
  columns = std::min(columns, std::max<std::int64_t>(1, maxColumns));
  return std::max<std::int64_t>(1, std::min(columns, cells));
}

double endScreenOverviewGridHeight(std::int64_t n, std::int64_t c, double w, double r, double k) {
  if (n <= 0) return 0;
  const std::int64_t columns = endScreenOverviewGridColumns(n, c, w);
  const std::int64_t rows = (n + columns - 1) / columns;
  return static_cast<double>(rows) * r * (k > 0 ? k : 1) + 58;
}

endScreenOverviewPlan computeEndScreenOverviewLayout(endScreenRect v, double o, const endScreenOverviewOptions& opt) {
  const double k = opt.scale > 0 ? opt.scale : 1;
  endScreenOverviewPlan plan;
  plan.viewport = v;
  double cw = v.W;
  if (opt.hasNextStage && v.W >= 900) {
    const double sw = std::min(510.0, 0.4 * v.W);
    cw = std::max(0.0, v.W - sw - 14);
    plan.side = {v.X + cw + 14, v.Y, sw, v.H};
    plan.sideBySide = true;
  }
  plan.column = {v.X, v.Y, cw, v.H};
  const double s = v.Y - o;
  double cursor = s;
  auto place = [&](endScreenRect& block, double h) {
    if (h <= 0) return;
    const double top = cursor > s ? cursor + 12 : cursor;
    block = {v.X, top, cw, h};
    cursor = top + h;
  };
  place(plan.hero, endScreenOverviewHeroHeight(cw, k));
  place(plan.summary, endScreenOverviewGridHeight(3, 3, cw, 54, k));
  if (opt.snapshotCells > 0) place(plan.snapshot, endScreenOverviewGridHeight(opt.snapshotCells, 4, cw, 52, k));
  place(plan.context, cw < 620 ? 104 + 32 * std::max(0.0, k - 1) : 72);
  if (opt.hasDefeatTransmission) place(plan.defeatTransmission, 112 * k);
  if (opt.hasVictoryTransmission) place(plan.victoryTransmission, 158 * k);
  if (opt.hasNextStage && !plan.sideBySide) place(plan.nextStage, 230);
  plan.contentHeight = std::max(0.0, cursor - s);
  return plan;
}

}  // namespace lq::gameplay

// ---- the model of the current run

namespace lq::gameplay {

endScreenHeroPick Scene::endScreenHeroMoment() {
  auto& e = endScreen;
  if (!e.finalTowerResultsBuilt && (!combat.towers.empty() || !e.soldTowerResults.empty())) {
    buildFinalEndTowerResults(combat.towers, e.soldTowerResults, levelElapsedTime, e.finalTowerResults);
    groupEndTowerResultsByType(e.finalTowerResults, e.finalTowerResultsByType);
    e.finalTowerResultsBuilt = true;
  }
  return selectEndScreenHeroMoment({.results = e.finalTowerResults,
                                    .victory = endScreenVictory(),
                                    .breaches = static_cast<std::int64_t>(endCoreBreaches().size()),
                                    .kills = endEnemiesKilled(),
                                    .wave = waveMgr.number,
                                    .score = endScore()});
}

endScreenOverviewCounts Scene::endScreenOverviewSnapshot() {
  const auto& e = endScreen;
  endScreenOverviewCounts c;
  c.towersPlaced = e.finalTotalTowers;
  c.fullyUpgraded = e.finalFullyUpgraded;
  if (!e.statsFinalized) {
    if (c.towersPlaced == 0) c.towersPlaced = e.soldTotalTowers + static_cast<std::int64_t>(combat.towers.size());
    if (c.fullyUpgraded == 0) {
      c.fullyUpgraded = std::count_if(combat.towers.begin(), combat.towers.end(),
                                      [](const Tower* t) { return t->Level > 2; });
    }
  }
  c.towerTypes = static_cast<std::int64_t>(getTowerStatsByType().size());
  c.breaches = static_cast<std::int64_t>(endCoreBreaches().size());
  if (c.towersPlaced < 1 && c.towerTypes == 0 && c.fullyUpgraded < 1) return {};
  c.showTowers = c.towersPlaced > 0;
  c.showTypes = c.towerTypes != 0;
  c.showUpgraded = c.fullyUpgraded > 0;
  c.showBreaches = true;
  return c;
}

// The companion's closing transmissions need its defeat lines and victory
// quotes, which the encounter does not carry yet: neither block is shown.
endScreenOverviewOptions Scene::endScreenOverviewLayoutOptions() {
  return {.snapshotCells = endScreenOverviewSnapshot().cells(),
          .hasNextStage = endScreenVictory() && endScreenHasNextStage(),
          .hasDefeatTransmission = false,
          .hasVictoryTransmission = false,
          .scale = static_cast<double>(ui::UIScalePercent()) / 100};
}

endScreenOverviewPlan Scene::endScreenOverviewLayout(endScreenRect viewport, double scroll) {
  return computeEndScreenOverviewLayout(viewport, scroll, endScreenOverviewLayoutOptions());
}

}  // namespace lq::gameplay
