#include "tests/sim/scripts.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "internal/geom/geom.h"
#include "tests/sim/harness.h"

namespace lq::sim {
namespace {

// Spots of the build area on a 40-unit lattice, nearest to a route first
// (ties by position), so a build starts where the enemies walk. Reads the
// stage's routes; whether a spot is free is the placement rule's to say.
std::vector<geom::Vec2> spotsNearRoutes(const gameplay::Scene& s) {
  struct spot {
    double distance;
    geom::Vec2 at;
  };
  std::vector<spot> spots;
  for (double y = 90; y <= 1040; y += 40) {
    for (double x = 320; x <= 1880; x += 40) {
      double nearest = 1e18;
      for (const auto& path : s.paths) {
        for (std::size_t i = 1; i < path.size(); ++i) {
          nearest = std::min(nearest, geom::DistToSegment({x, y}, path[i - 1], path[i]));
        }
      }
      spots.push_back({nearest, {x, y}});
    }
  }
  std::stable_sort(spots.begin(), spots.end(), [](const spot& a, const spot& b) { return a.distance < b.distance; });
  std::vector<geom::Vec2> ordered;
  for (const spot& p : spots) ordered.push_back(p.at);
  return ordered;
}

// Places a tower on the next spot the rule accepts; refused spots are
// skipped for good. Answers whether a tower stands. Quiet builds print only
// what stops them.
bool placeOnNextSpot(Harness& h, std::string_view type, const std::vector<geom::Vec2>& spots, std::size_t& next,
                     bool quiet = false) {
  for (; next < spots.size(); ++next) {
    const geom::Vec2 at = spots[next];
    auto placed = h.scene().MCPPlaceTower(type, at.X, at.Y);
    if (placed) {
      if (!quiet) h.Act(fmt::format("place_tower {} {} {}", type, at.X, at.Y), placed);
      ++next;
      return true;
    }
    if (placed.error().Text().starts_with("insufficient credits")) return false;
    if (placed.error().Text().starts_with("encounter tower capacity exhausted")) {
      h.Act(fmt::format("place_tower {} {} {}", type, at.X, at.Y), placed);
      next = spots.size();
      return false;
    }
  }
  return false;
}

// Upgrades the lowest-levelled tower it can pay for; answers whether it did.
bool upgradeCheapest(Harness& h, bool quiet = false) {
  std::vector<const gameplay::Tower*> order(h.scene().combat.towers.begin(), h.scene().combat.towers.end());
  std::stable_sort(order.begin(), order.end(),
                   [](const gameplay::Tower* a, const gameplay::Tower* b) { return a->Level < b->Level; });
  for (const gameplay::Tower* t : order) {
    const std::uint32_t id = t->ID;
    auto upgraded = h.scene().MCPUpgradeTower(id);
    if (upgraded) {
      if (!quiet) h.Act(fmt::format("upgrade_tower {}", id), upgraded);
      return true;
    }
    if (upgraded.error().Text().starts_with("insufficient credits")) return false;
  }
  return false;
}

}  // namespace

bool RunIdleSuite(std::FILE* out, const SuiteOptions& options) {
  bool ok = true;
  for (std::int64_t level = 1; level <= 7; ++level) {
    Harness h(out, {.level = level, .seed = 0x5eed + level, .workers = options.workers,
                    .forcePooled = options.forcePooled});
    ok = h.Run({}) && h.scene().state == gameplay::GameState::Defeat && ok;
  }
  return ok;
}

StageOptions PulseStage(const SuiteOptions& options) {
  return {.level = 2, .seed = 20, .workers = options.workers, .forcePooled = options.forcePooled};
}

Script PulseScript(const gameplay::Scene& s) {
  constexpr std::size_t kTowersBeforeUpgrades = 6;
  return [spots = spotsNearRoutes(s), next = std::size_t{0}](Harness& run, std::int64_t tick) mutable {
    if (tick == 0) {
      // The missile waits for the first flyer, which this stage never sends.
      const geom::Vec2 at = spots.front();
      run.Act(fmt::format("place_tower missile {} {}", at.X, at.Y), run.scene().MCPPlaceTower("missile", at.X, at.Y));
    }
    if (tick % 30 != 0) return;
    if (run.scene().combat.towers.size() < kTowersBeforeUpgrades) {
      placeOnNextSpot(run, "pulse", spots, next);
    } else if (!upgradeCheapest(run)) {
      placeOnNextSpot(run, "pulse", spots, next);
    }
  };
}

bool RunPulseSuite(std::FILE* out, const SuiteOptions& options) {
  Harness h(out, PulseStage(options));
  const bool ok = h.Run(PulseScript(h.scene()));
  return ok && h.scene().state == gameplay::GameState::Victory;
}

StageOptions BusyStage(const SuiteOptions& options) {
  return {.level = 14,
          .seed = 14,
          .workers = options.workers,
          .forcePooled = options.forcePooled,
          .currency = 10'000'000,
          .perfTest = true,
          .tickLimit = 10'000};
}

BusyBuild BuildBusy(Harness& h) {
  const std::vector<geom::Vec2> spots = spotsNearRoutes(h.scene());
  constexpr std::array<std::string_view, 8> kBuild = {"pulse", "rapid", "splash", "sniper",
                                                      "slowing", "poison", "beam", "missile"};
  BusyBuild b;
  std::size_t next = 0;
  while (placeOnNextSpot(h, kBuild[b.placed % kBuild.size()], spots, next, true)) ++b.placed;
  while (upgradeCheapest(h, true)) ++b.upgrades;
  return b;
}

bool RunBusySuite(std::FILE* out, const SuiteOptions& options) {
  Harness h(out, BusyStage(options));
  const BusyBuild b = BuildBusy(h);
  fmt::print(out, "build: {} towers placed, {} upgrades, {} credits left\n", b.placed, b.upgrades, h.scene().currency);
  return h.Run({}) && h.scene().capacityFrozen;
}

}  // namespace lq::sim
