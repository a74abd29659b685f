#include "internal/diagnostics/logrelay/relay_table.h"

namespace lq::logrelay {

bool relayTable::Announce(const std::string& addr, const std::string& host, relayClock::time_point now) {
  auto it = relays_.find(addr);
  if (it == relays_.end()) {
    if (relays_.size() >= capacity_) return false;
    relays_.emplace(addr, RelayEndpoint{addr, host, now});
    return true;
  }
  const bool renamed = it->second.HostName != host;
  it->second = RelayEndpoint{addr, host, now};
  return renamed;
}

bool relayTable::Expire(relayClock::time_point now) {
  return std::erase_if(relays_, [&](const auto& entry) { return now - entry.second.LastSeen > lifetime_; }) > 0;
}

// The map is keyed by address text, which is unique, so its order is the
// ranking.
std::vector<RelayEndpoint> relayTable::Ranked() const {
  std::vector<RelayEndpoint> out;
  out.reserve(relays_.size());
  for (const auto& entry : relays_) out.push_back(entry.second);
  return out;
}

}  // namespace lq::logrelay
