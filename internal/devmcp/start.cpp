#include <charconv>

#include "internal/devmcp/server.h"

namespace lq::devmcp {

std::optional<std::string> AddressFromEnvironment(std::string_view mcp, std::string_view agent) {
  std::string_view value = mcp;
  if (value.empty() && !agent.empty()) value = "1";
  if (value.empty()) return std::nullopt;
  // A decimal integer as the platform's integer parser reads it: an optional
  // sign, then digits only.
  std::string_view digits = value;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  long long port = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  bool decimal = !digits.empty() && ec == std::errc() && end == digits.data() + digits.size();
  std::string_view portText = (!decimal || value == "1") ? std::string_view("7777") : value;
  return "127.0.0.1:" + std::string(portText);
}

}  // namespace lq::devmcp
