// The relays heard so far: who announced, as whom, and when last. A plain
// object with the timing rules, driven by the discoverer's threads and by
// tests on a virtual clock.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace lq::logrelay {

using relayClock = std::chrono::steady_clock;

struct RelayEndpoint {
  std::string Addr;      // source address and announced port, "10.0.0.2:5000"
  std::string HostName;  // the announce's "h", possibly empty
  relayClock::time_point LastSeen;
};

class relayTable {
 public:
  // A relay not heard for longer than lifetime goes at the next expiry pass.
  // At most capacity relays are known; announces from more are ignored, so a
  // noisy network cannot grow the table without bound.
  relayTable(std::chrono::milliseconds lifetime, std::size_t capacity) : lifetime_(lifetime), capacity_(capacity) {}

  // Records an announce; true when the relay is new or renamed.
  bool Announce(const std::string& addr, const std::string& host, relayClock::time_point now);
  // Drops the relays silent for longer than the lifetime; true when any went.
  bool Expire(relayClock::time_point now);
  // Every relay, by address text, byte by byte (so 10.0.0.10:5000 comes
  // before 10.0.0.2:5000), then by host name.
  std::vector<RelayEndpoint> Ranked() const;

 private:
  std::chrono::milliseconds lifetime_;
  std::size_t capacity_;
  std::map<std::string, RelayEndpoint> relays_;
};

}  // namespace lq::logrelay
