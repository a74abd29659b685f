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

bool RunPulseSuite(std::FILE* out, const SuiteOptions& options) {
  Harness h(out, {.level = 2, .seed = 20, .workers = options.workers, .forcePooled = options.forcePooled});
  const std::vector<geom::Vec2> spots = spotsNearRoutes(h.scene());
  std::size_t next = 0;
  constexpr std::size_t kTowersBeforeUpgrades = 6;
  const bool ok = h.Run([&](Harness& run, std::int64_t tick) {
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
  });
  return ok && h.scene().state == gameplay::GameState::Victory;
}

bool RunBusySuite(std::FILE* out, const SuiteOptions& options) {
  Harness h(out, {.level = 14,
                  .seed = 14,
                  .workers = options.workers,
                  .forcePooled = options.forcePooled,
                  .currency = 10'000'000,
                  .perfTest = true,
                  .tickLimit = 10'000});
  const std::vector<geom::Vec2> spots = spotsNearRoutes(h.scene());
  // A mixed build of the standard towers, then every tower to its top level.
  constexpr std::array<std::string_view, 8> kBuild = {"pulse", "rapid", "splash", "sniper",
                                                      "slowing", "poison", "beam", "missile"};
  std::size_t next = 0, placed = 0, upgrades = 0;
  while (placeOnNextSpot(h, kBuild[placed % kBuild.size()], spots, next, true)) ++placed;
  while (upgradeCheapest(h, true)) ++upgrades;
  fmt::print(out, "build: {} towers placed, {} upgrades, {} credits left\n", placed, upgrades, h.scene().currency);
  return h.Run({}) && h.scene().capacityFrozen;
}

}  // namespace lq::sim
