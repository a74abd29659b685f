#include <charconv>

#include "internal/devmcp/server.h"

namespace lq::devmcp {

std::optional<std::string> AddressFromEnvironment(std::string_view mcp, std::string_view agent) {
  std::string_view value = mcp;
  if (value.empty() && !agent.empty()) value = "1";
  if (value.empty()) return std::nullopt;
  long long port = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
  bool decimal = ec == std::errc() && end == value.data() + value.size();
  std::string_view portText = (!decimal || value == "1") ? std::string_view("7777") : value;
  return "127.0.0.1:" + std::string(portText);
}

}  // namespace lq::devmcp
