#include "internal/diagnostics/logrelay/discoverer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/socket_base.hpp>
#include <cerrno>
#include <cstring>

#include "base/log.h"
#include "internal/diagnostics/logrelay/announce.h"

namespace lq::logrelay {
namespace {

namespace asio = boost::asio;

sockaddr_in toSockaddr(const queryEndpoint& to) {
  sockaddr_in out{};
  out.sin_family = AF_INET;
  out.sin_port = htons(to.port);
  std::memcpy(&out.sin_addr.s_addr, to.address.data(), 4);
  return out;
}

// Broadcast must be allowed before any query goes out; address reuse is set
// only after the bind, so a second discoverer on the machine cannot bind.
void setSockOpts(asio::ip::udp::socket& socket) {
  boost::system::error_code ec;
  socket.set_option(asio::socket_base::broadcast(true), ec);
  if (ec) LQ_LOG("[LOG Relay] SO_BROADCAST failed: {}", ec.message());
  socket.set_option(asio::socket_base::reuse_address(true), ec);
  if (ec) LQ_LOG("[LOG Relay] SO_REUSEADDR failed: {}", ec.message());
}

}  // namespace

base::Result<std::unique_ptr<Discoverer>> NewDiscoverer(DiscoveryOptions options) {
  asio::io_context io;
  asio::ip::udp::socket socket(io);
  boost::system::error_code ec;
  socket.open(asio::ip::udp::v4(), ec);
  if (!ec) socket.bind({asio::ip::address_v4::any(), options.port}, ec);
  if (ec) return base::Failf("listen udp4 0.0.0.0:{}: bind: {}", options.port, ec.message());
  setSockOpts(socket);
  if (options.queryTo.empty()) {
    const std::optional<ipv4> primary = primaryIPv4();
    const ipv4 broadcast = primary ? subnetBroadcast(*primary, interfaceNetworks()) : ipv4{255, 255, 255, 255};
    options.queryTo = queryTargets(primary, broadcast, options.port);
  }
  const int fd = socket.release(ec);
  if (ec) return base::Failf("listen udp4 0.0.0.0:{}: {}", options.port, ec.message());
  return std::unique_ptr<Discoverer>(new Discoverer(std::move(options), fd, interfaceNetworks()));
}

Discoverer::Discoverer(DiscoveryOptions options, int fd, std::vector<ipv4Net> networks)
    : options_(std::move(options)),
      fd_(fd),
      networks_(std::move(networks)),
      relays_(options_.lifetime, options_.capacity) {
  listener_ = std::thread([this] { listen(); });
  expirer_ = std::thread([this] { expire(); });
  querier_ = std::thread([this] { sendQueries(); });
}

Discoverer::~Discoverer() { Close(); }

relayClock::time_point Discoverer::now() const { return options_.now ? options_.now() : relayClock::now(); }

void Discoverer::notify() {
  {
    std::lock_guard lock(signalMu_);
    pending_ = true;
  }
  signalCv_.notify_all();
}

bool Discoverer::TakeUpdate() {
  std::lock_guard lock(signalMu_);
  return std::exchange(pending_, false);
}

bool Discoverer::WaitUpdate() {
  std::unique_lock lock(signalMu_);
  signalCv_.wait(lock, [this] { return pending_ || closed_; });
  if (closed_) return false;
  pending_ = false;
  return true;
}

// One period, cut short by Close; false once closed.
bool Discoverer::sleepUnlessClosed() {
  std::unique_lock lock(signalMu_);
  return !signalCv_.wait_for(lock, options_.period, [this] { return closed_; });
}

std::vector<RelayEndpoint> Discoverer::Relays() const {
  std::shared_lock lock(mu_);
  return relays_.Ranked();
}

std::string Discoverer::BestRelay() const {
  std::vector<RelayEndpoint> ranked = Relays();
  return ranked.empty() ? std::string() : ranked.front().Addr;
}

void Discoverer::listen() {
  const auto wait = options_.period.count();
  timeval tv{static_cast<time_t>(wait / 1000), static_cast<suseconds_t>(wait % 1000 * 1000)};
  ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  char buffer[kReceiveBuffer];
  for (;;) {
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    const ssize_t n = ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
    {
      std::lock_guard lock(signalMu_);
      if (closed_) return;
    }
    if (n <= 0 || from.sin_family != AF_INET) continue;
    const std::optional<announce> a = DecodeAnnounce(std::string_view(buffer, static_cast<std::size_t>(n)));
    if (!a) continue;
    ipv4 source;
    std::memcpy(source.data(), &from.sin_addr.s_addr, 4);
    if (!onLocalNetwork(source, networks_)) continue;
    const std::string addr = FormatIPv4(source) + ":" + std::to_string(a->Port);
    bool changed = false;
    {
      std::unique_lock lock(mu_);
      changed = relays_.Announce(addr, a->Host, now());
    }
    if (changed) notify();
  }
}

void Discoverer::sendQueries() {
  const std::string query = EncodeQuery();
  do {
    for (const queryEndpoint& to : options_.queryTo) {
      const sockaddr_in at = toSockaddr(to);
      // A failed send (no route, broadcast refused) waits for the next round.
      ::sendto(fd_, query.data(), query.size(), 0, reinterpret_cast<const sockaddr*>(&at), sizeof at);
    }
  } while (sleepUnlessClosed());
}

void Discoverer::expire() {
  while (sleepUnlessClosed()) {
    bool removed = false;
    {
      std::unique_lock lock(mu_);
      removed = relays_.Expire(now());
    }
    if (removed) notify();
  }
}

void Discoverer::Close() {
  std::call_once(closeOnce_, [this] {
    {
      std::lock_guard lock(signalMu_);
      closed_ = true;
    }
    signalCv_.notify_all();
    // Wakes the listener's pending read at once.
    ::shutdown(fd_, SHUT_RDWR);
    listener_.join();
    querier_.join();
    expirer_.join();
    ::close(fd_);
  });
}

}  // namespace lq::logrelay
