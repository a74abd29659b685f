// The Signal Nexus aura as numbers: one candidate buff of one Nexus on one
// target, the order that ranks candidates, and the three-slot list each
// target keeps of the best distinct Nexus towers that reached it.
#pragma once

#include <cstdint>
#include <span>

namespace lq::gameplay {

struct Tower;

struct nexusContribution {
  Tower* nexus = nullptr;
  std::int64_t nexusIndex = 0;  // the Nexus's place in the tower list
  double dmgBuff = 1;
  double rateBuff = 1;
  double rngBuff = 1;
  double score = 1;   // dmgBuff × rateBuff × rngBuff
  double distSq = 0;  // from the Nexus, through a linked Nexus when relayed
};

// Higher score first; then the nearer; then the Nexus with the lower tower ID.
bool nexusContributionBetter(const nexusContribution& a, const nexusContribution& b);

// Offers c to a target's three slots holding count offers so far (count may
// exceed 3: it counts distinct Nexus towers). A Nexus already kept is
// replaced only by its own better offer; a fourth Nexus displaces the worst
// kept one when better.
void insertNexusContributionBest(std::span<nexusContribution, 3> slots, std::int64_t& count,
                                 const nexusContribution& c);

// Stable insertion sort, best first.
void sortNexusContributionsBestFirst(std::span<nexusContribution> list);

}  // namespace lq::gameplay
