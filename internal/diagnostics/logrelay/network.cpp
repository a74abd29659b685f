#include "internal/diagnostics/logrelay/network.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

namespace lq::logrelay {
namespace {

// Any routable address serves: nothing is sent to it.
constexpr const char* kOutboundProbe = "192.0.2.1";

std::uint32_t toU32(const ipv4& a) {
  return (std::uint32_t{a[0]} << 24) | (std::uint32_t{a[1]} << 16) | (std::uint32_t{a[2]} << 8) | a[3];
}

ipv4 fromSockaddr(const sockaddr* sa) {
  const auto* in = reinterpret_cast<const sockaddr_in*>(sa);
  const std::uint32_t v = ntohl(in->sin_addr.s_addr);
  return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v)};
}

constexpr ipv4 kLimitedBroadcast = {255, 255, 255, 255};

}  // namespace

std::string FormatIPv4(const ipv4& a) { return fmt::format("{}.{}.{}.{}", a[0], a[1], a[2], a[3]); }

std::optional<ipv4> primaryIPv4() {
  namespace asio = boost::asio;
  asio::io_context io;
  asio::ip::udp::socket probe(io);
  boost::system::error_code ec;
  probe.open(asio::ip::udp::v4(), ec);
  if (ec) return std::nullopt;
  probe.connect({asio::ip::make_address_v4(kOutboundProbe), 80}, ec);
  if (ec) return std::nullopt;
  const auto local = probe.local_endpoint(ec);
  if (ec || !local.address().is_v4()) return std::nullopt;
  return local.address().to_v4().to_bytes();
}

std::vector<ipv4Net> interfaceNetworks() {
  std::vector<ipv4Net> out;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return out;
  for (const ifaddrs* it = list; it; it = it->ifa_next) {
    if (!it->ifa_addr || !it->ifa_netmask || it->ifa_addr->sa_family != AF_INET) continue;
    out.push_back({fromSockaddr(it->ifa_addr), fromSockaddr(it->ifa_netmask)});
  }
  ::freeifaddrs(list);
  return out;
}

ipv4 subnetBroadcast(const ipv4& primary, const std::vector<ipv4Net>& interfaces) {
  for (const ipv4Net& net : interfaces) {
    if (net.address != primary) continue;
    ipv4 out;
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(primary[i] | ~net.mask[i]);
    return out;
  }
  return kLimitedBroadcast;
}

std::vector<queryEndpoint> queryTargets(const std::optional<ipv4>& primary, const ipv4& broadcast, std::uint16_t port) {
  std::vector<queryEndpoint> out = {{kLimitedBroadcast, port}};
  if (!primary) return out;
  if (broadcast != kLimitedBroadcast) out.push_back({broadcast, port});
  for (int last = 1; last <= 254; ++last) {
    const ipv4 neighbour = {(*primary)[0], (*primary)[1], (*primary)[2], static_cast<std::uint8_t>(last)};
    if (neighbour != *primary) out.push_back({neighbour, port});
  }
  return out;
}

bool onLocalNetwork(const ipv4& source, const std::vector<ipv4Net>& networks) {
  const std::uint32_t src = toU32(source);
  for (const ipv4Net& net : networks) {
    const std::uint32_t mask = toU32(net.mask);
    if ((src & mask) != (toU32(net.address) & mask)) continue;
    const std::uint32_t host = src & ~mask;
    // /31 and /32 networks have no network or broadcast address.
    if (mask < 0xFFFFFFFEu && (host == 0 || host == ~mask)) continue;
    return true;
  }
  return false;
}

}  // namespace lq::logrelay
