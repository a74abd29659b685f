#include "internal/diagnostics/logrelay/announce.h"

#include <nlohmann/json.hpp>

namespace lq::logrelay {
namespace {

using json = nlohmann::json;

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// A null leaves the field as it was; any other value must have the field's type.
bool readText(const json& value, std::string& out) {
  if (value.is_null()) return true;
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

bool readInteger(const json& value, std::int64_t& out) {
  if (value.is_null()) return true;
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return false;
    out = static_cast<std::int64_t>(value.get<std::uint64_t>());
    return true;
  }
  if (!value.is_number_integer()) return false;
  out = value.get<std::int64_t>();
  return true;
}

}  // namespace

std::string EncodeQuery() { return R"({"s":"LQLOG","q":1})"; }

std::optional<announce> DecodeAnnounce(std::string_view datagram) {
  const json doc = json::parse(datagram, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  announce a;
  for (const auto& [key, value] : doc.items()) {
    bool ok = true;
    if (sameLetters(key, "s"))
      ok = readText(value, a.Service);
    else if (sameLetters(key, "h"))
      ok = readText(value, a.Host);
    else if (sameLetters(key, "p"))
      ok = readInteger(value, a.Port);
    else if (sameLetters(key, "q"))
      ok = readInteger(value, a.Query);
    if (!ok) return std::nullopt;
  }
  if (a.Service != kServiceTag) return std::nullopt;
  if (a.Port < 1 || a.Port > 65535) return std::nullopt;
  return a;
}

}  // namespace lq::logrelay
