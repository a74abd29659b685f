#include "internal/devmcp/protocol.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "internal/devmcp/fake_bridge_test.h"
#include "internal/devmcp/tools.h"

namespace lq::devmcp {
namespace {

using nlohmann::json;

class ProtocolTest : public ::testing::Test {
 protected:
  ProtocolTest() : protocol_(tools_) { registerTools(tools_, bridge_); }

  HttpResponse Post(std::string body, std::string session = "", std::vector<std::pair<std::string, std::string>> extra = {}) {
    HttpRequest r{"POST", "/mcp", std::move(extra), std::move(body)};
    r.headers.emplace_back("Content-Type", "application/json");
    if (!session.empty()) r.headers.emplace_back("Mcp-Session-Id", session);
    return protocol_.Handle(r, {});
  }

  std::string Initialize(std::string version = "2025-11-25") {
    auto r = Post(json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"},
                       {"params", {{"protocolVersion", version}, {"capabilities", json::object()},
                                   {"clientInfo", {{"name", "t"}, {"version", "1"}}}}}}
                      .dump());
    EXPECT_EQ(r.status, 200);
    for (auto& [k, v] : r.headers) {
      if (k == "Mcp-Session-Id") return v;
    }
    ADD_FAILURE() << "no session id";
    return {};
  }

  json Call(const std::string& session, std::string tool, json args, int id = 5) {
    auto r = Post(json{{"jsonrpc", "2.0"}, {"id", id}, {"method", "tools/call"},
                       {"params", {{"name", tool}, {"arguments", args}}}}
                      .dump(),
                  session);
    return json::parse(r.body);
  }

  testing::FakeBridge bridge_;
  ToolRegistry tools_;
  Protocol protocol_;
};

TEST_F(ProtocolTest, InitializeAnswersIdentityAndAFreshSession) {
  auto r = Post(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18"}})");
  ASSERT_EQ(r.status, 200);
  auto body = json::parse(r.body);
  EXPECT_EQ(body["result"]["protocolVersion"], "2025-06-18");
  EXPECT_EQ(body["result"]["serverInfo"], json::parse(R"({"name":"lanternquill","title":"Lantern Quill Dev Server","version":"0.1.0"})"));
  EXPECT_EQ(body["result"]["capabilities"], json::parse(R"({"tools":{"listChanged":false}})"));
  std::string session;
  for (auto& [k, v] : r.headers) if (k == "Mcp-Session-Id") session = v;
  EXPECT_EQ(session.size(), 32u);
  EXPECT_EQ(session.find_first_not_of("0123456789abcdef"), std::string::npos);

  auto later = json::parse(Post(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"1999-01-01"}})").body);
  EXPECT_EQ(later["result"]["protocolVersion"], "2025-11-25");
}

TEST(ProtocolRandom, AFailedRandomSourceOpensNoSession) {
  ToolRegistry tools;
  Protocol protocol(tools, [](std::span<unsigned char>) { return false; });
  HttpRequest init{"POST",
                   "/mcp",
                   {{"Content-Type", "application/json"}},
                   R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{}})"};
  auto r = protocol.Handle(init, {});
  EXPECT_EQ(r.status, 500);
  auto body = json::parse(r.body);
  EXPECT_EQ(body["error"]["code"], -32603);
  EXPECT_EQ(body["id"], 1);
  for (auto& [k, v] : r.headers) EXPECT_NE(k, "Mcp-Session-Id");
  EXPECT_EQ(protocol.SessionCount(), 0u);
}

TEST_F(ProtocolTest, ToolsAreListedInRegistrationOrder) {
  auto session = Initialize();
  auto body = json::parse(Post(R"({"jsonrpc":"2.0","id":2,"method":"tools/list"})", session).body);
  std::vector<std::string> names;
  for (auto& t : body["result"]["tools"]) names.push_back(t["name"]);
  EXPECT_EQ(
      names,
      (std::vector<std::string>{
          "screenshot",       "get_state",        "set_clean_capture",  "set_capture_mode", "show_transmission",
          "capture_burst",    "scroll",           "mouse_down",         "mouse_up",         "key_down",
          "key_up",           "type_text",        "gamepad_input",      "get_state_digest", "get_state_digest_rows",
          "resolve_blocker",  "get_ui",           "place_tower",        "upgrade_tower",    "activate_ultimate",
          "undo_tower",       "sell_tower",       "start_wave",         "set_game_speed",   "set_time_mode",
          "press_continue",   "step_ticks",       "advance_until",      "activate_aria",    "aria_target",
          "activate_reprise", "cycle_tower_mode", "set_targeting_mode", "set_paused",       "click",
          "move_cursor",      "press_key",        "load_level"}));
}

TEST_F(ProtocolTest, RefusalsOfTheTransportAndTheProtocol) {
  auto session = Initialize();
  struct Case {
    std::string body;
    int status;
    int code;
    json id;
  };
  const Case cases[] = {
      {"{", 400, -32700, nullptr},
      {R"({"jsonrpc":"2.0","id":7})", 400, -32600, 7},
      {R"({"jsonrpc":"2.0","id":8,"method":"resources/list"})", 200, -32601, 8},
      {R"({"jsonrpc":"2.0","id":9,"method":"tools/call","params":{"name":"nope"}})", 200, -32602, 9},
      {R"([{"jsonrpc":"2.0","id":1,"method":"ping"}])", 400, -32600, nullptr},
      {std::string(70, '[') + std::string(70, ']'), 400, -32700, nullptr},
  };
  for (const auto& c : cases) {
    auto r = Post(c.body, session);
    EXPECT_EQ(r.status, c.status) << c.body;
    auto body = json::parse(r.body);
    EXPECT_EQ(body["error"]["code"], c.code) << c.body;
    EXPECT_EQ(body.value("id", json()), c.id) << c.body;
  }
  EXPECT_EQ(Post(R"({"jsonrpc":"2.0","id":1,"method":"ping"})").status, 400) << "no session";
  EXPECT_EQ(Post(R"({"jsonrpc":"2.0","id":1,"method":"ping"})", "00000000000000000000000000000000").status, 404);
  EXPECT_EQ(Post(R"({"jsonrpc":"2.0","method":"notifications/initialized"})", session).status, 202);
  EXPECT_EQ(Post(R"({"jsonrpc":"2.0","id":1,"method":"ping"})", session, {{"MCP-Protocol-Version", "2099-01-01"}}).status, 400);
  EXPECT_EQ(Post(R"({"jsonrpc":"2.0","id":1,"method":"ping"})", session, {{"MCP-Protocol-Version", "2025-06-18"}}).status, 200);
}

TEST_F(ProtocolTest, OriginsPathsAndMethods) {
  auto session = Initialize();
  auto with = [&](std::string method, std::string target, std::string origin) {
    HttpRequest r{method, target, {{"Mcp-Session-Id", session}}, R"({"jsonrpc":"2.0","id":1,"method":"ping"})"};
    if (!origin.empty()) r.headers.emplace_back("Origin", origin);
    return protocol_.Handle(r, {}).status;
  };
  EXPECT_EQ(with("POST", "/mcp", "http://evil.example"), 403);
  EXPECT_EQ(with("POST", "/mcp", "null"), 403);
  EXPECT_EQ(with("POST", "/mcp", "http://localhost.evil.example"), 403);
  EXPECT_EQ(with("POST", "/mcp", "http://localhost:4321"), 200);
  EXPECT_EQ(with("POST", "/mcp", "https://127.0.0.1"), 200);
  EXPECT_EQ(with("POST", "/mcp", "http://[::1]:80"), 200);
  EXPECT_EQ(with("POST", "/mcp/anything?x=1", ""), 200);
  EXPECT_EQ(with("POST", "/other", ""), 404);
  EXPECT_EQ(with("POST", "/mcpx", ""), 404);
  EXPECT_EQ(with("GET", "/mcp", ""), 405);
  EXPECT_EQ(with("DELETE", "/mcp", ""), 204);
  EXPECT_EQ(with("POST", "/mcp", ""), 404) << "the deleted session is gone";
}

TEST_F(ProtocolTest, TextToolsForwardRecordsAndReportErrorsAsResults) {
  auto session = Initialize();
  auto ok = Call(session, "click", {{"x", 0.25}, {"y", 0.75}});
  EXPECT_EQ(ok["result"], json::parse(R"j({"content":[{"type":"text","text":"Click(0.25, 0.75, )"}]})j"));
  EXPECT_EQ(Call(session, "get_state", json::object())["result"]["content"][0]["text"], "StateJSON(false, 50)");
  EXPECT_EQ(Call(session, "get_state", {{"max_enemies", -5}})["result"]["content"][0]["text"], "StateJSON(false, 50)");
  EXPECT_EQ(Call(session, "get_state", {{"max_enemies", 7}})["result"]["content"][0]["text"], "StateJSON(false, 7)");

  auto refused = Call(session, "get_ui", {{"x", 1}});
  EXPECT_EQ(refused["result"]["isError"], true);
  EXPECT_EQ(refused["result"]["content"][0]["text"], "validating \"arguments\": unexpected additional properties [\"x\"]");
  auto failed = Call(session, "press_key", {{"key", "f13"}});
  EXPECT_EQ(failed["result"]["isError"], true);
  EXPECT_EQ(failed["result"]["content"][0]["text"], "unknown key \"f13\"");
  EXPECT_EQ(bridge_.Calls().size(), 4u) << "refused calls never reach the bridge";
}

TEST_F(ProtocolTest, GameplayToolsForwardTheirRecords) {
  auto session = Initialize();
  auto text = [&](std::string tool, json args) {
    return Call(session, std::move(tool), std::move(args))["result"]["content"][0]["text"].get<std::string>();
  };
  EXPECT_EQ(text("set_time_mode", {{"mode", "frozen"}}), "SetTimeMode(true)");
  EXPECT_EQ(text("set_time_mode", {{"mode", "realtime"}}), "SetTimeMode(false)");
  EXPECT_EQ(text("set_targeting_mode", {{"tower_id", 3}, {"mode", "Closest"}}), "SetTargeting(3, Closest, 0)");
  EXPECT_EQ(text("sell_tower", {{"tower_id", 0}}), "SellTower(0)");
  EXPECT_EQ(text("advance_until", {{"condition", "lives_lost"}}), "AdvanceUntil(lives_lost, 0)");
  EXPECT_EQ(text("step_ticks", {{"ticks", 600}}), "advanced");
  EXPECT_EQ(text("resolve_blocker", {{"id", "endscreen"}}), "ResolveBlocker(endscreen, )");
  EXPECT_EQ(text("get_state_digest", json::object()), "StateDigest()");
  const std::size_t reached = bridge_.Calls().size();

  for (const char* mode : {"Frozen", ""}) {
    auto refused = Call(session, "set_time_mode", {{"mode", mode}});
    EXPECT_EQ(refused["result"]["isError"], true);
    EXPECT_EQ(refused["result"]["content"][0]["text"],
              fmt::format("mode must be 'frozen' or 'realtime', got \"{}\"", mode));
  }
  for (json id : {json(-1), json(4294967296)}) {
    EXPECT_EQ(Call(session, "sell_tower", {{"tower_id", id}})["result"]["isError"], true) << id;
  }
  EXPECT_EQ(Call(session, "step_ticks", json::object())["result"]["isError"], true);
  EXPECT_EQ(Call(session, "set_paused", {{"paused", "true"}})["result"]["isError"], true);
  EXPECT_EQ(bridge_.Calls().size(), reached) << "refused calls never reach the bridge";

  // Tools that share a record publish the same schema.
  auto body = json::parse(Post(R"({"jsonrpc":"2.0","id":2,"method":"tools/list"})", session).body);
  std::map<std::string, json> schema;
  for (auto& t : body["result"]["tools"]) schema[t["name"]] = t["inputSchema"];
  EXPECT_EQ(schema["upgrade_tower"], schema["sell_tower"]);
  EXPECT_EQ(schema["activate_ultimate"], schema["sell_tower"]);
  EXPECT_EQ(schema["cycle_tower_mode"], schema["sell_tower"]);
  EXPECT_EQ(schema["set_capture_mode"], schema["set_clean_capture"]);
  EXPECT_EQ(schema["sell_tower"]["properties"]["tower_id"],
            json::parse(R"({"type":"integer","minimum":0,"maximum":4294967295,)"
                        R"("description":"numeric tower instance ID from get_state"})"));
}

// load_level maps its difficulty name in any letter case to a tier, absent
// currency and lives to -1 (0 is kept), and play_intro to its negation.
TEST_F(ProtocolTest, LoadLevelMapsItsArgumentsForTheBridge) {
  auto session = Initialize();
  auto text = [&](json args) {
    return Call(session, "load_level", std::move(args))["result"]["content"][0]["text"].get<std::string>();
  };
  EXPECT_EQ(text({{"level", 1}}), "LoadLevel(1, , 0, -1, -1, 0, 1, true, false, false)");
  EXPECT_EQ(text({{"level", 4},
                  {"mode", "endless"},
                  {"seed", 77},
                  {"difficulty", "Hard"},
                  {"currency", 0},
                  {"lives", nullptr},
                  {"start_wave", 6},
                  {"play_intro", true},
                  {"record_stats", true},
                  {"start_frozen", true}}),
            "LoadLevel(4, endless, 77, 0, -1, 6, 2, false, true, true)");
  const std::pair<const char*, int> tiers[] = {{"easy", 0}, {"", 1}, {"NORMAL", 1}, {"extreme", 3}};
  for (const auto& [name, tier] : tiers) {
    EXPECT_EQ(text({{"level", 2}, {"difficulty", name}, {"lives", 0}}),
              fmt::format("LoadLevel(2, , 0, -1, 0, 0, {}, true, false, false)", tier))
        << name;
  }
  const std::size_t reached = bridge_.Calls().size();
  auto refused = Call(session, "load_level", {{"level", 1}, {"difficulty", "insane"}});
  EXPECT_EQ(refused["result"]["isError"], true);
  EXPECT_EQ(refused["result"]["content"][0]["text"],
            "difficulty must be easy, normal, hard, or extreme; got \"insane\"");
  EXPECT_EQ(Call(session, "load_level", json::object())["result"]["isError"], true) << "level is required";
  EXPECT_EQ(bridge_.Calls().size(), reached) << "refused calls never reach the bridge";
}

TEST_F(ProtocolTest, ScreenshotAnswersAnImageThenItsSize) {
  bridge_.frame = FrameRGBA{std::vector<std::uint8_t>(1920 * 1080 * 4, 255), 1920, 1080};
  auto session = Initialize();
  auto r = Call(session, "screenshot", json::object());
  auto content = r["result"]["content"];
  ASSERT_EQ(content.size(), 2u);
  EXPECT_EQ(content[0]["type"], "image");
  EXPECT_EQ(content[0]["mimeType"], "image/png");
  EXPECT_EQ(content[1]["text"], "frame captured (960x540)");
  auto region = Call(session, "screenshot", {{"region_x", 0.5}, {"region_y", 0.5}, {"max_dim", 1920}});
  EXPECT_EQ(region["result"]["content"][1]["text"], "frame captured (1920x1080)") << "no width or height: whole frame";
}

TEST_F(ProtocolTest, CaptureBurstFallsBackToWallClockOutsideALevel) {
  bridge_.frame = FrameRGBA{std::vector<std::uint8_t>(400 * 300 * 4, 9), 400, 300};
  bridge_.stepFailures = 1;
  auto session = Initialize();
  auto r = Call(session, "capture_burst", {{"frames", 2}, {"every_ticks", 1}});
  auto content = r["result"]["content"];
  ASSERT_EQ(content.size(), 4u);
  EXPECT_EQ(content[0]["text"], "frame 1/2 (t+0 ticks)");
  EXPECT_EQ(content[2]["text"], "frame 2/2 (t+1 ticks) [wall-clock spacing]");
  EXPECT_EQ(content[3]["type"], "image");
}

TEST_F(ProtocolTest, BatchesOnlyInTheOldestVersion) {
  auto session = Initialize("2025-03-26");
  auto r = Post(R"([{"jsonrpc":"2.0","id":1,"method":"ping"},{"jsonrpc":"2.0","method":"notifications/initialized"}])", session);
  ASSERT_EQ(r.status, 200);
  auto body = json::parse(r.body);
  ASSERT_TRUE(body.is_array());
  EXPECT_EQ(body.size(), 1u);
  EXPECT_EQ(Post(R"([{"jsonrpc":"2.0","method":"notifications/initialized"}])", session).status, 202);
}

TEST_F(ProtocolTest, SessionsAreCappedLeastRecentlyUsedFirst) {
  auto first = Initialize();
  auto second = Initialize();
  for (int i = 0; i < 31; ++i) {
    Post(R"({"jsonrpc":"2.0","id":1,"method":"ping"})", first);  // keeps the first fresh
    Initialize();
  }
  EXPECT_EQ(protocol_.SessionCount(), Protocol::kMaxSessions);
  EXPECT_EQ(Post(R"({"jsonrpc":"2.0","id":1,"method":"ping"})", first).status, 200);
  EXPECT_EQ(Post(R"({"jsonrpc":"2.0","id":1,"method":"ping"})", second).status, 404);
}

TEST_F(ProtocolTest, ACancelledCallStopsWaiting) {
  bridge_.blockUI = true;
  auto session = Initialize();
  std::atomic<bool> done{false};
  std::jthread caller([&] {
    auto r = Call(session, "get_ui", json::object(), 42);
    EXPECT_EQ(r["result"]["content"][0]["text"], "context canceled");
    done = true;
  });
  while (!done) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Post(R"({"jsonrpc":"2.0","method":"notifications/cancelled","params":{"requestId":42}})", session);
  }
}

}  // namespace
}  // namespace lq::devmcp
