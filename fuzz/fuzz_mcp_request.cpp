// A request body as the developer server receives it from any local program:
// posted once inside an initialised session and once without one. Whatever
// the bytes, the protocol answers with a known status, every JSON answer is
// valid JSON with "jsonrpc" 2.0, and the session survives for the next call.
// Tool calls reach a bridge that only records them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/check.h"
#include "internal/devmcp/fake_bridge_test.h"
#include "internal/devmcp/protocol.h"
#include "internal/devmcp/tools.h"

namespace {

using lq::devmcp::HttpRequest;
using lq::devmcp::HttpResponse;

struct Server {
  lq::devmcp::testing::FakeBridge bridge;
  lq::devmcp::ToolRegistry tools;
  lq::devmcp::Protocol protocol{tools};
  std::string session;

  Server() {
    lq::devmcp::registerTools(tools, bridge);
    HttpResponse r = post(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-11-25"}})",
                          "");
    for (const auto& [name, value] : r.headers) {
      if (name == "Mcp-Session-Id") session = value;
    }
    fuzz::Require(!session.empty(), "initialize opens a session");
  }

  HttpResponse post(std::string body, std::string_view id) {
    HttpRequest r{"POST", "/mcp", {{"Content-Type", "application/json"}, {"Accept", "application/json, text/event-stream"}},
                  std::move(body)};
    if (!id.empty()) r.headers.emplace_back("Mcp-Session-Id", std::string(id));
    return protocol.Handle(r, {});
  }
};

void CheckAnswer(const HttpResponse& r) {
  switch (r.status) {
    case 200: case 202: case 400: case 404: case 413: break;
    default: fuzz::Broken("a known status", std::to_string(r.status));
  }
  if (r.body.empty() || r.status == 202) return;
  auto json = nlohmann::json::parse(r.body, nullptr, false);
  if (json.is_discarded()) fuzz::Broken("answers are JSON", r.body);
  const auto check = [](const nlohmann::json& reply) {
    fuzz::Require(reply.is_object() && reply.value("jsonrpc", "") == "2.0", "each reply names jsonrpc 2.0");
    fuzz::Require(reply.contains("result") != reply.contains("error"), "a reply is a result or an error");
  };
  if (json.is_array()) {
    for (const auto& reply : json) check(reply);
  } else {
    check(json);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Server server;
  const std::string body(reinterpret_cast<const char*>(data), size);
  CheckAnswer(server.post(body, server.session));
  CheckAnswer(server.post(body, ""));
  // The session still answers.
  HttpResponse ping = server.post(R"({"jsonrpc":"2.0","id":9,"method":"ping"})", server.session);
  fuzz::Require(ping.status == 200, "the session survives any request");
  return 0;
}
