// The Model Context Protocol over streamable HTTP, apart from the sockets:
// one HTTP request in, one HTTP response out. It routes "/mcp" and "/mcp/...",
// refuses foreign browser origins, keeps the protocol sessions and answers
// initialize, ping, tools/list and tools/call with exactly one JSON body
// (never an event stream).
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/devmcp/tool.h"

namespace lq::devmcp {

struct HttpRequest {
  std::string method;  // "POST", "GET", ...
  std::string target;  // the request path with any query
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The value of a header (names compare without case), or empty.
  std::string_view Header(std::string_view name) const;
};

struct HttpResponse {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct ServerInfo {
  std::string_view name = "lanternquill";
  std::string_view title = "Lantern Quill Dev Server";
  std::string_view version = "0.1.0";
};

// Fills the bytes with unpredictable values; false when it could not.
using RandomSource = bool (*)(std::span<unsigned char> bytes);
// OpenSSL's generator.
bool SystemRandom(std::span<unsigned char> bytes);

class Protocol {
 public:
  static constexpr std::size_t kMaxSessions = 32;
  static constexpr int kMaxNesting = 64;

  // Session ids come from `random`; without its bytes no session is opened.
  explicit Protocol(const ToolRegistry& tools, RandomSource random = SystemRandom);
  Protocol(const Protocol&) = delete;
  Protocol& operator=(const Protocol&) = delete;

  // Answers one request. `closed` fires when the client has gone away, which
  // cancels a running tool call.
  HttpResponse Handle(const HttpRequest& request, std::stop_token closed);

  std::size_t SessionCount() const;

 private:
  struct Session {
    std::string version;
    std::uint64_t lastUsed = 0;
    // Tool calls in flight, by the request id's JSON text, for cancellation.
    std::map<std::string, std::stop_source> inFlight;
  };

  HttpResponse HandlePost(const HttpRequest& request, std::stop_token closed);
  HttpResponse HandleDelete(const HttpRequest& request);
  std::optional<std::string> NewSession(std::string version);

  const ToolRegistry& tools_;
  RandomSource random_;
  ServerInfo info_;
  mutable std::mutex mu_;
  std::map<std::string, Session> sessions_;
  std::uint64_t clock_ = 0;

  friend class ProtocolCall;
};

// True when a present Origin header names this machine over http(s); browsers
// elsewhere must not reach the game's controls.
bool IsLoopbackOrigin(std::string_view origin);

}  // namespace lq::devmcp
