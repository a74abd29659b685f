// Cross-seat tower links of co-op: a fixed pairing of two tower types that,
// one tower from each seat standing close together, strengthens both.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lq::data {

using CoopLinkID = std::string;

struct CoopLinkDef {
  CoopLinkID ID;
  std::string Name;
  std::string EndpointA;  // a tower type; may equal EndpointB
  std::string EndpointB;
  double Radius = 0;  // layout units between the two towers
  std::int64_t DamageBonusBPS = 0;
  std::int64_t FireRateBonusBPS = 0;
  std::int64_t RangeBonusBPS = 0;
  std::int64_t UnisonMultiplierBPS = 0;  // factor of the bonuses during Unison
  std::string Description;
};

// Copies of the four links in table order, owned by the caller.
std::vector<CoopLinkDef> AllCoopLinkDefs();

}  // namespace lq::data
