// Operation 4, "Switchyard": two route gates send the traffic that passes
// them to the North box, the South box or the Emergency lane, all ending at
// one shared core. One player routes at the active gate while the other
// prepares the destination, and the jobs reverse at intermission.
#pragma once

#include <cstdint>
#include <vector>

#include "internal/data/coop_campaign.h"

namespace lq::data {

inline constexpr std::int64_t CoopSwitchyardWestGate = 0;
inline constexpr std::uint8_t CoopSwitchyardNorth = 0;
inline constexpr std::uint8_t CoopSwitchyardSouth = 1;
inline constexpr std::uint8_t CoopSwitchyardEmergency = 2;

// The index in Level.Paths of the route a gate sends to a branch: the branch
// for the west gate (0), 3 + the branch for any other gate; -1 for a branch
// of 3 or more.
std::int64_t CoopSwitchyardPathID(std::int64_t gate, std::uint8_t branch);

// The six routes, west gate first. A gate's three routes share their first
// two points; the second is the gate's junction, equal bit for bit across
// them, because the runtime recognises a junction by exact coordinates.
std::vector<EnemyPath> coopSwitchyardPaths();

// The whole record of operation 4, every list in it built anew.
CoopMissionDef coopSwitchyardMission();

}  // namespace lq::data
