// The machine's IPv4 network as discovery sees it: the primary address, the
// subnet broadcast, where queries go, and which senders may be relays.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lq::logrelay {

using ipv4 = std::array<std::uint8_t, 4>;

struct ipv4Net {
  ipv4 address;
  ipv4 mask;
};

struct queryEndpoint {
  ipv4 address;
  std::uint16_t port;
};

std::string FormatIPv4(const ipv4& a);

// The local address the system would use for outbound traffic, learned by
// connecting a UDP socket (which sends nothing); none without one.
std::optional<ipv4> primaryIPv4();
// The machine's IPv4 interface addresses with their masks.
std::vector<ipv4Net> interfaceNetworks();
// The primary address with every host bit set, by the mask of the interface
// that carries it; 255.255.255.255 when none does.
ipv4 subnetBroadcast(const ipv4& primary, const std::vector<ipv4Net>& interfaces);

// Where each round of queries goes: 255.255.255.255, the subnet broadcast
// when it differs, then every other address of the primary address's /24
// (1 to 254) whatever the real mask; 255.255.255.255 alone without a
// primary address.
std::vector<queryEndpoint> queryTargets(const std::optional<ipv4>& primary, const ipv4& broadcast, std::uint16_t port);

// A relay may only be a host on one of the machine's own networks: an
// announce names no address, the game sends to the announce's source, so a
// source outside those networks (or a network's own or broadcast address)
// is refused rather than followed.
bool onLocalNetwork(const ipv4& source, const std::vector<ipv4Net>& networks);

}  // namespace lq::logrelay
