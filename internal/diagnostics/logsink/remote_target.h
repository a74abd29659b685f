// Reading a remote-log target: "" (off), "auto" in any letter case
// (discovery), or an address with an optional "udp://" or "tcp://" scheme,
// UDP when none is written.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace lq::logsink {

struct RemoteTarget {
  std::string network;  // "udp" or "tcp"; empty for off and for "auto"
  std::string address;  // as written, handed unchanged to the dial
};

// True for "auto" in any letter case, surrounding white space ignored.
bool IsAutoTarget(std::string_view target);

// Parses without applying, so the options page can validate what was typed.
base::Result<RemoteTarget> ParseRemoteTarget(std::string_view target);

}  // namespace lq::logsink
