// Finds log relays on the local network for the log sink's "auto" mode: a
// query every 2 s on UDP port 42425 to the broadcast addresses and to every
// neighbour of the machine's /24, each announcing relay recorded under its
// source address, relays silent for more than 5 s forgotten, and a signal on
// every change of the set.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/error.h"
#include "internal/diagnostics/logrelay/network.h"
#include "internal/diagnostics/logrelay/relay_table.h"

namespace lq::logrelay {

struct DiscoveryOptions {
  std::uint16_t port = 42425;  // bound on every local IPv4 address
  // Where queries go; empty means the broadcast and neighbour lists of the
  // machine's network, on port.
  std::vector<queryEndpoint> queryTo;
  std::chrono::milliseconds period{2000};  // queries, expiry passes, read waits
  std::chrono::milliseconds lifetime{5000};
  std::size_t capacity = 64;                    // relays known at once
  std::function<relayClock::time_point()> now;  // the steady clock when empty
};

class Discoverer {
 public:
  ~Discoverer();
  Discoverer(const Discoverer&) = delete;
  Discoverer& operator=(const Discoverer&) = delete;

  // Known relays, best first.
  std::vector<RelayEndpoint> Relays() const;
  // The best relay's address, or empty.
  std::string BestRelay() const;
  // Takes the pending change notice, if any. Notices do not queue up: one
  // change or ten leave one notice, and Relays() shows the newest set.
  bool TakeUpdate();
  // Waits for a change notice (true) or for Close (false).
  bool WaitUpdate();
  // Stops the threads and closes the socket; safe to call again.
  void Close();

 private:
  friend base::Result<std::unique_ptr<Discoverer>> NewDiscoverer(DiscoveryOptions options);
  Discoverer(DiscoveryOptions options, int fd, std::vector<ipv4Net> networks);
  relayClock::time_point now() const;
  void notify();
  bool sleepUnlessClosed();
  void listen();
  void sendQueries();
  void expire();

  const DiscoveryOptions options_;
  const int fd_;
  const std::vector<ipv4Net> networks_;

  mutable std::shared_mutex mu_;
  relayTable relays_;

  std::mutex signalMu_;
  std::condition_variable signalCv_;
  bool pending_ = false;
  bool closed_ = false;

  std::once_flag closeOnce_;
  std::thread listener_;
  std::thread querier_;
  std::thread expirer_;
};

// Binds the discovery socket and starts listening, querying and expiring.
// Fails only when the socket cannot be bound (another program holds the port).
base::Result<std::unique_ptr<Discoverer>> NewDiscoverer(DiscoveryOptions options = {});

}  // namespace lq::logrelay
