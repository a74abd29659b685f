// The discovery datagrams: a query that the game sends and an announce that a
// log relay sends back, each one JSON object and nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lq::logrelay {

inline constexpr std::string_view kServiceTag = "LQLOG";
// Longest datagram read; a longer one is cut there.
inline constexpr std::size_t kReceiveBuffer = 1024;

struct announce {
  std::string Service;     // "s"
  std::string Host;        // "h": the relay's name, for display
  std::int64_t Port = 0;   // "p": where the relay takes log datagrams
  std::int64_t Query = 0;  // "q": 1 in a query
};

// {"s":"LQLOG","q":1}
std::string EncodeQuery();

// The relay's announce, or nothing for anything else: not one JSON object,
// a known key (any letter case) with a value of the wrong type, a service
// other than exactly "LQLOG", or a port outside 1..65535. Queries carry no
// port, so the game's own queries are ignored too.
std::optional<announce> DecodeAnnounce(std::string_view datagram);

}  // namespace lq::logrelay
