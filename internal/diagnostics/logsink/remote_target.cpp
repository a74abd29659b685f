#include "internal/diagnostics/logsink/remote_target.h"

#include <algorithm>

#include "base/quote.h"
#include "base/strings.h"

namespace lq::logsink {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

bool IsAutoTarget(std::string_view target) { return lower(base::TrimSpace(target)) == "auto"; }

base::Result<RemoteTarget> ParseRemoteTarget(std::string_view target) {
  const std::string_view text = base::TrimSpace(target);
  if (text.empty() || IsAutoTarget(text)) return RemoteTarget{};
  std::string scheme = "udp";
  std::string_view address = text;
  if (const std::size_t sep = text.find("://"); sep != std::string_view::npos) {
    scheme = lower(base::TrimSpace(text.substr(0, sep)));
    address = base::TrimSpace(text.substr(sep + 3));
  }
  // An empty address is reported before an unknown scheme: "ftp://" reads
  // as a missing address.
  if (address.empty()) return base::Fail("empty remote log address");
  if (scheme != "udp" && scheme != "tcp") return base::Failf("unsupported remote log scheme {}", base::Quote(scheme));
  return RemoteTarget{std::move(scheme), std::string(address)};
}

}  // namespace lq::logsink
