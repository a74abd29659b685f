#include "internal/devmcp/protocol.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "internal/devmcp/json_args.h"

namespace lq::devmcp {
namespace {

using nlohmann::json;
using ordered_json = nlohmann::ordered_json;

constexpr std::array<std::string_view, 3> kVersions = {"2025-11-25", "2025-06-18", "2025-03-26"};
constexpr std::string_view kLatestVersion = "2025-11-25";
constexpr std::string_view kBatchVersion = "2025-03-26";

constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kInternalError = -32603;
constexpr int kTransportRefusal = -32000;

bool Supported(std::string_view version) {
  return std::find(kVersions.begin(), kVersions.end(), version) != kVersions.end();
}

bool EqualFold(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

HttpResponse JsonResponse(int status, const ordered_json& body) {
  return HttpResponse{status, {{"Content-Type", "application/json"}}, body.dump()};
}

ordered_json ErrorObject(int code, std::string_view message) {
  ordered_json e = ordered_json::object();
  e["code"] = code;
  e["message"] = message;
  return e;
}

ordered_json ErrorReply(const json* id, int code, std::string_view message) {
  ordered_json r = ordered_json::object();
  r["jsonrpc"] = "2.0";
  if (id != nullptr) r["id"] = *id;
  r["error"] = ErrorObject(code, message);
  return r;
}

// A refusal of the transport itself: no request id applies.
HttpResponse Refuse(int status, std::string_view message) {
  return JsonResponse(status, ErrorReply(nullptr, kTransportRefusal, message));
}

ordered_json ResultReply(const json& id, ordered_json result) {
  ordered_json r = ordered_json::object();
  r["jsonrpc"] = "2.0";
  r["id"] = id;
  r["result"] = std::move(result);
  return r;
}

// Deepest nesting of arrays and objects in a JSON text, strings skipped.
int NestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
    else if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

ordered_json ResultJSON(const ToolResult& result) {
  ordered_json content = ordered_json::array();
  for (const auto& item : result.content) {
    ordered_json c = ordered_json::object();
    if (item.kind == ContentItem::Kind::Text) {
      c["type"] = "text";
      c["text"] = item.text;
    } else {
      c["type"] = "image";
      c["data"] = Base64(item.data);
      c["mimeType"] = "image/png";
    }
    content.push_back(std::move(c));
  }
  ordered_json r = ordered_json::object();
  r["content"] = std::move(content);
  if (result.isError) r["isError"] = true;
  return r;
}

std::string PathOf(std::string_view target) {
  auto q = target.find('?');
  return std::string(target.substr(0, q));
}

}  // namespace

std::string_view HttpRequest::Header(std::string_view name) const {
  for (const auto& [k, v] : headers) {
    if (EqualFold(k, name)) return v;
  }
  return {};
}

bool IsLoopbackOrigin(std::string_view origin) {
  std::string_view rest;
  if (origin.starts_with("http://")) rest = origin.substr(7);
  else if (origin.starts_with("https://")) rest = origin.substr(8);
  else return false;
  std::string_view host = rest;
  if (host.starts_with("[::1]")) {
    rest = host.substr(5);
  } else {
    auto colon = host.find(':');
    std::string_view name = host.substr(0, colon);
    if (!EqualFold(name, "localhost") && name != "127.0.0.1") return false;
    rest = colon == std::string_view::npos ? std::string_view{} : host.substr(colon);
  }
  if (rest.empty()) return true;
  if (rest[0] != ':' || rest.size() == 1) return false;
  return std::all_of(rest.begin() + 1, rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// One JSON-RPC message of a POST, in the context of its session.
class ProtocolCall {
 public:
  ProtocolCall(Protocol& protocol, std::string sessionID, std::stop_token closed)
      : p_(protocol), session_(std::move(sessionID)), closed_(std::move(closed)) {}

  // The reply to a request, or nothing for a notification.
  std::optional<ordered_json> Answer(const json& message) {
    if (!message.is_object()) return ErrorReply(nullptr, kInvalidRequest, "invalid request: not an object");
    const json* id = nullptr;
    if (auto it = message.find("id"); it != message.end()) {
      if (!it->is_string() && !it->is_number_integer() && !it->is_number_unsigned()) {
        return ErrorReply(nullptr, kInvalidRequest, "invalid request: id must be a string or an integer");
      }
      id = &*it;
    }
    auto version = message.find("jsonrpc");
    auto method = message.find("method");
    if (version == message.end() || *version != "2.0") {
      return ErrorReply(id, kInvalidRequest, "invalid request: jsonrpc must be \"2.0\"");
    }
    if (method == message.end() || !method->is_string()) {
      if (id != nullptr && (message.contains("result") || message.contains("error"))) return std::nullopt;
      return ErrorReply(id, kInvalidRequest, "invalid request: missing method");
    }
    const std::string name = method->get<std::string>();
    const json params = message.value("params", json::object());
    if (id == nullptr) {
      if (name == "notifications/cancelled") Cancel(params);
      return std::nullopt;
    }
    if (name == "ping") return ResultReply(*id, ordered_json::object());
    if (name == "tools/list") return ResultReply(*id, ToolList());
    if (name == "tools/call") return CallTool(*id, params);
    return ErrorReply(id, kMethodNotFound, fmt::format("method not found: {}", name));
  }

 private:
  ordered_json ToolList() const {
    ordered_json list = ordered_json::array();
    for (const auto& tool : p_.tools_.Tools()) {
      ordered_json t = ordered_json::object();
      t["name"] = tool.name;
      t["description"] = tool.description;
      t["inputSchema"] = ordered_json::parse(SchemaJSON(tool.fields));
      list.push_back(std::move(t));
    }
    ordered_json r = ordered_json::object();
    r["tools"] = std::move(list);
    return r;
  }

  ordered_json CallTool(const json& id, const json& params) {
    if (!params.is_object() || !params.contains("name") || !params["name"].is_string()) {
      return ErrorReply(&id, kInvalidParams, "invalid params: tools/call needs a tool name");
    }
    const std::string name = params["name"].get<std::string>();
    const Tool* tool = p_.tools_.Find(name);
    if (tool == nullptr) return ErrorReply(&id, kInvalidParams, fmt::format("unknown tool \"{}\"", name));
    std::vector<ArgValue> values;
    static const json kNone;
    const json& args = params.contains("arguments") ? params["arguments"] : kNone;
    if (auto err = DecodeArguments(tool->fields, JsonArgs(args), values)) {
      return ResultReply(id, ResultJSON(ToolResult::Error("validating \"arguments\": " + err->message)));
    }
    std::stop_source cancel;
    const std::string key = id.dump();
    {
      std::lock_guard lock(p_.mu_);
      if (auto s = p_.sessions_.find(session_); s != p_.sessions_.end()) s->second.inFlight[key] = cancel;
    }
    ToolResult result;
    {
      std::stop_callback onClose(closed_, [&cancel] { cancel.request_stop(); });
      result = tool->call(cancel.get_token(), values);
    }
    {
      std::lock_guard lock(p_.mu_);
      if (auto s = p_.sessions_.find(session_); s != p_.sessions_.end()) s->second.inFlight.erase(key);
    }
    return ResultReply(id, ResultJSON(result));
  }

  void Cancel(const json& params) {
    if (!params.is_object() || !params.contains("requestId")) return;
    std::lock_guard lock(p_.mu_);
    auto s = p_.sessions_.find(session_);
    if (s == p_.sessions_.end()) return;
    if (auto call = s->second.inFlight.find(params["requestId"].dump()); call != s->second.inFlight.end()) {
      call->second.request_stop();
    }
  }

  Protocol& p_;
  std::string session_;
  std::stop_token closed_;
};

bool SystemRandom(std::span<unsigned char> bytes) {
  return RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1;
}

Protocol::Protocol(const ToolRegistry& tools, RandomSource random) : tools_(tools), random_(random) {}

std::size_t Protocol::SessionCount() const {
  std::lock_guard lock(mu_);
  return sessions_.size();
}

HttpResponse Protocol::Handle(const HttpRequest& request, std::stop_token closed) {
  std::string path = PathOf(request.target);
  if (path != "/mcp" && !path.starts_with("/mcp/")) {
    return HttpResponse{404, {{"Content-Type", "text/plain; charset=utf-8"}}, "404 page not found\n"};
  }
  std::string_view origin = request.Header("Origin");
  if (!origin.empty() && !IsLoopbackOrigin(origin)) {
    return Refuse(403, fmt::format("forbidden origin \"{}\"", origin));
  }
  if (request.method == "POST") return HandlePost(request, std::move(closed));
  if (request.method == "DELETE") return HandleDelete(request);
  HttpResponse r = Refuse(405, "method not allowed");
  r.headers.emplace_back("Allow", "POST, DELETE");
  return r;
}

std::optional<std::string> Protocol::NewSession(std::string version) {
  std::array<unsigned char, 16> raw{};
  if (!random_(raw)) return std::nullopt;
  std::string id;
  for (unsigned char b : raw) id += fmt::format("{:02x}", b);
  std::lock_guard lock(mu_);
  if (sessions_.size() >= kMaxSessions) {
    auto oldest = std::min_element(sessions_.begin(), sessions_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    sessions_.erase(oldest);
  }
  sessions_[id] = Session{std::move(version), ++clock_, {}};
  return id;
}

HttpResponse Protocol::HandleDelete(const HttpRequest& request) {
  std::string id(request.Header("Mcp-Session-Id"));
  if (id.empty()) return Refuse(400, "missing Mcp-Session-Id header");
  std::lock_guard lock(mu_);
  auto s = sessions_.find(id);
  if (s == sessions_.end()) return Refuse(404, "session not found");
  for (auto& [key, call] : s->second.inFlight) call.request_stop();
  sessions_.erase(s);
  return HttpResponse{204, {}, {}};
}

HttpResponse Protocol::HandlePost(const HttpRequest& request, std::stop_token closed) {
  if (NestingDepth(request.body) > kMaxNesting) {
    return JsonResponse(400, ErrorReply(nullptr, kParseError, "parse error: nesting too deep"));
  }
  json message = json::parse(request.body, nullptr, false);
  if (message.is_discarded()) return JsonResponse(400, ErrorReply(nullptr, kParseError, "parse error"));

  // initialize opens a session and is the only message allowed without one.
  if (message.is_object() && message.value("method", json()) == "initialize") {
    const json* id = message.contains("id") ? &message["id"] : nullptr;
    if (id == nullptr || message.value("jsonrpc", json()) != "2.0") {
      return JsonResponse(400, ErrorReply(id, kInvalidRequest, "invalid request: initialize must be a request"));
    }
    const json params = message.value("params", json::object());
    std::string asked = params.is_object() ? params.value("protocolVersion", std::string()) : std::string();
    std::string version = Supported(asked) ? asked : std::string(kLatestVersion);
    ordered_json result = ordered_json::object();
    result["protocolVersion"] = version;
    result["capabilities"] = {{"tools", {{"listChanged", false}}}};
    result["serverInfo"] = {{"name", info_.name}, {"title", info_.title}, {"version", info_.version}};
    // A guessable id, or one id for every client, would let one client act
    // in another's session: without random bytes there is no session.
    std::optional<std::string> session = NewSession(version);
    if (!session) {
      return JsonResponse(500, ErrorReply(id, kInternalError, "internal error: no session id (random source failed)"));
    }
    HttpResponse r = JsonResponse(200, ResultReply(*id, std::move(result)));
    r.headers.emplace_back("Mcp-Session-Id", std::move(*session));
    return r;
  }

  std::string sessionID(request.Header("Mcp-Session-Id"));
  if (sessionID.empty()) return Refuse(400, "missing Mcp-Session-Id header");
  std::string version;
  {
    std::lock_guard lock(mu_);
    auto s = sessions_.find(sessionID);
    if (s == sessions_.end()) return Refuse(404, "session not found");
    s->second.lastUsed = ++clock_;
    version = s->second.version;
  }
  std::string_view asked = request.Header("MCP-Protocol-Version");
  if (!asked.empty() && !Supported(asked)) {
    return Refuse(400, fmt::format("unsupported MCP-Protocol-Version \"{}\"", asked));
  }

  ProtocolCall call(*this, sessionID, closed);
  if (message.is_array()) {
    if (version != kBatchVersion) {
      return JsonResponse(400, ErrorReply(nullptr, kInvalidRequest, "invalid request: batches are not supported"));
    }
    ordered_json replies = ordered_json::array();
    for (const auto& m : message) {
      if (auto reply = call.Answer(m)) replies.push_back(std::move(*reply));
    }
    if (replies.empty()) return HttpResponse{202, {}, {}};
    return JsonResponse(200, replies);
  }
  auto reply = call.Answer(message);
  if (!reply) return HttpResponse{202, {}, {}};
  bool invalid = reply->contains("error") && (*reply)["error"]["code"] == kInvalidRequest;
  return JsonResponse(invalid ? 400 : 200, *reply);
}

}  // namespace lq::devmcp
