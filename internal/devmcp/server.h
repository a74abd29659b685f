// The developer MCP server: an HTTP/1.1 listener on the loopback interface in
// front of the protocol. One thread accepts; each connection has its own
// thread, at most 16 at once (later ones get 503). Requests are bounded: the
// header within 10 s and 8 KiB, the body within 10 s and 1 MiB.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "internal/devmcp/bridge.h"

namespace lq::devmcp {

struct ServerLimits {
  std::size_t maxConnections = 16;
  std::size_t maxHeaderBytes = 8 * 1024;
  std::size_t maxBodyBytes = 1024 * 1024;
  std::int64_t readTimeoutMs = 10'000;
};

class Server {
 public:
  virtual ~Server() = default;
  // The bound address, "127.0.0.1:<port>" with the real port when 0 was asked.
  virtual std::string Address() const = 0;
  // Stops accepting, ends every connection and joins every thread.
  virtual void Stop() = 0;
};

// Creates the server, registers every tool over the bridge, binds the
// address ("host:port") and serves in the background. Fails only when the
// address cannot be bound: "devmcp: listen <address>: <cause>".
base::Result<std::unique_ptr<Server>> Serve(std::string_view address, Bridge& bridge, ServerLimits limits = {});

// The start-up rule: the address to serve on, from LANTERNQUILL_MCP and
// LANTERNQUILL_AGENT, or nothing when neither asks for a server.
std::optional<std::string> AddressFromEnvironment(std::string_view mcp, std::string_view agent);

}  // namespace lq::devmcp
